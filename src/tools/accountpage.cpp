/*
 * Helpers the account pages share: edit text without outer blanks, and a stored credential whose
 * read problem is dropped.
 */
#include "tools/accountpage.h"

#include "webmaster/ownercredential.h"

#include <QLineEdit>

std::string typedText(const QLineEdit *edit)
{
    return edit->text().trimmed().toStdString();
}

QString storedSecret(const OwnerCredential &credential)
{
    std::string problem;
    return QString::fromStdString(storedCredential(credential, problem));
}
