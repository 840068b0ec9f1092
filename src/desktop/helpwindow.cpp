/*
 * Shows help as HTML in a single window that is reused while it stays open. showTopic() finds or
 * creates the window, stores the file name and calls show(int), which reads the file afresh and
 * builds the contents or one topic. A clicked link leads back to show(int) with the number in its
 * fragment.
 */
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
    // The browser would otherwise try to load the link as a document; anchorClicked is still
    // emitted.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) { show(link.fragment().toInt()); });
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(buttons);
}

void HelpWindow::showTopic(QWidget *parent, const QString &helpFile, int context)
{
    // Closing deletes the window, which makes this pointer null, so the next call builds a new
    // one.
    static QPointer<HelpWindow> window;
    if (!window)
        window = new HelpWindow(parent);
    window->m_helpFile = helpFile;
    window->show(context);
    // show(int) hides the inherited show(), hence the qualified name.
    window->QDialog::show();
    window->raise();
    window->activateWindow();
}

// Links within the window name a topic as "#<context>".
void HelpWindow::show(int context)
{
    QFile file(m_helpFile);
    const QByteArray help = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const QString contentsLink = QStringLiteral("<p><a href=\"#%1\">Contents</a></p>").arg(kHelpContents);
    if (context == kHelpContents) {
        setWindowTitle(tr("Help Contents"));
        QString list;
        for (const HelpEntry &entry : listHelpTopics(help))
            list +=
                QStringLiteral("<li><a href=\"#%1\">%2</a></li>").arg(entry.context).arg(entry.title.toHtmlEscaped());
        m_browser->setHtml(QStringLiteral("<ul>%1</ul>").arg(list));
    } else if (const auto topic = findHelpTopic(help, context)) {
        setWindowTitle(topic->title);
        // Escaping comes first; done after the replacement it would turn the paragraph tags into
        // visible text.
        m_browser->setHtml(contentsLink + QStringLiteral("<p>")
                           + topic->text.toHtmlEscaped().replace(QStringLiteral("\n\n"), QStringLiteral("</p><p>"))
                           + QStringLiteral("</p>"));
    } else {
        setWindowTitle(tr("Help"));
        m_browser->setPlainText(
            tr("The help file %1 has no topic %2.").arg(QDir::toNativeSeparators(m_helpFile)).arg(context));
    }
}
