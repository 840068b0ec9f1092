#include "app/mainwindow.h"

#include "platform/desktopservices.h"

void TFormMain::BitBtnLogFileClick()
{
    DesktopServices::instance().openInShell(LogFileName());
}

// Only the response file of an "OK" row is opened: nothing that a server sent is.
void TFormMain::BitBtnServerClick()
{
    const int row = ui.StringGridReport->currentRow();
    const QTableWidgetItem *status = row >= 0 ? ui.StringGridReport->item(row, 1) : nullptr;
    const QTableWidgetItem *path = row >= 0 ? ui.StringGridReport->item(row, 2) : nullptr;
    if (status && path && status->text() == QStringLiteral("OK"))
        DesktopServices::instance().openInShell(path->text());
}
