#pragma once

#include "pages/ledgerpages.h"

#include <QDialog>

#include <vector>

// Everything the ledger holds of one page, engine by engine: when the engine took it, since
// when it waits, and each of the engine's readings with all it told.
class PageHistoryDialog : public QDialog
{
    Q_OBJECT

public:
    PageHistoryDialog(const QString &address, const std::vector<PageHistory> &history, QWidget *parent = nullptr);
};
