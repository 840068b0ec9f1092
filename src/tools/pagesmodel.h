#pragma once

#include "pages/ledgerpages.h"

#include <QAbstractTableModel>

// The pages of a site with a column per engine (its state for the page and when), read from
// the ledger only as rows are shown.
class PagesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Throws RecordError when the ledger cannot be read.
    explicit PagesModel(const RecordPlace &place, QObject *parent = nullptr);

    LedgerPages &pages() { return m_pages; }
    // Chooses the pages shown (see LedgerPages::choose). Throws RecordError.
    void choose(const QString &text, std::optional<std::size_t> engine, PageFilter filter);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

Q_SIGNALS:
    // The ledger could not be read for a row shown; said once.
    void readFailed(const QString &problem) const;

private:
    QString stateText(const PageEngineState &state) const;

    mutable LedgerPages m_pages;
    mutable bool m_failed = false;
};

// A moment as the view shows it: the day, and the time when it is not midnight, in the user's
// time zone.
QString momentText(std::int64_t milliseconds);
