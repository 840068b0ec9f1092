#include "desktop/helpwindow.h"

#include "platform/helpfile.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget *parent)
    : QDialog(parent)
    , m_browser(new QTextBrowser(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(420, 320);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(buttons);
}

void HelpWindow::showTopic(QWidget *parent, const QString &helpFile, int context)
{
    static QPointer<HelpWindow> window;
    if (!window)
        window = new HelpWindow(parent);

    QFile file(helpFile);
    const auto topic = file.open(QIODevice::ReadOnly) ? findHelpTopic(file.readAll(), context) : std::nullopt;
    if (topic) {
        window->setWindowTitle(topic->title);
        window->m_browser->setPlainText(topic->text);
    } else {
        window->setWindowTitle(QStringLiteral("Help"));
        window->m_browser->setPlainText(
            QStringLiteral("The help file %1 has no topic %2.").arg(QDir::toNativeSeparators(helpFile)).arg(context));
    }
    window->show();
    window->raise();
    window->activateWindow();
}
