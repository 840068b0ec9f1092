/*
 * Presents the ledger's pages as a flat table: column 0 is the address, and each further column is
 * one engine's state. choose() resets the model around a new selection; after that data() reads a
 * cell only when a view asks for it. A read that fails there gives an empty cell and one
 * readFailed signal, and choose() arms the signal again.
 */
#include "tools/pagesmodel.h"

#include "platform/text.h"

#include <QDateTime>
#include <QLocale>
#include <QScopeGuard>

#include <climits>

PagesModel::PagesModel(const RecordPlace &place, QObject *parent)
    : QAbstractTableModel(parent)
    , m_pages(place)
{
}

void PagesModel::choose(const QString &text, std::optional<std::size_t> engine, PageFilter filter)
{
    beginResetModel();
    // LedgerPages::choose() may throw RecordError; the guard ends the reset on that path too, or
    // the views would stay in the middle of a reset.
    const auto end = qScopeGuard([this] { endResetModel(); });
    m_failed = false;
    m_pages.choose(text::fromQString(text), engine, filter);
}

int PagesModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children. The size is capped because Qt counts
    // rows in int.
    return parent.isValid() ? 0 : static_cast<int>(std::min<std::size_t>(m_pages.size(), INT_MAX));
}

int PagesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1 + static_cast<int>(m_pages.engines().size());
}

QString PagesModel::stateText(const PageEngineState &state) const
{
    // The kind tells which optional of the state is set, so each case reads only the one its kind
    // stands for; None leaves the cell empty.
    switch (stateKind(state)) {
    case PageStateKind::InIndex:
        //: A page's state for an engine: %1 is when the engine said so
        return tr("in the index (%1)").arg(momentText(state.reading->at));
    case PageStateKind::NotInIndex:
        //: %1 is the engine's own words, such as "Crawled - currently not indexed"; %2 when it said so
        return tr("not in the index: %1 (%2)")
            .arg(text::toQString(state.reading->state), momentText(state.reading->at));
    case PageStateKind::Told:
        // What became of the page at the engine, in its own words (a recrawl task's state).
        return QStringLiteral("%1 (%2)").arg(text::toQString(state.reading->state), momentText(state.reading->at));
    case PageStateKind::Waiting:
        return tr("waiting since %1").arg(momentText(*state.waitingSince));
    case PageStateKind::Taken:
        return tr("taken %1, not checked").arg(momentText(*state.taken));
    case PageStateKind::None:
        break;
    }
    return {};
}

QVariant PagesModel::data(const QModelIndex &index, int role) const
{
    // The tooltip repeats the cell's text, which lets a cell cut off by a narrow column be read in
    // full.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    try {
        const auto row = static_cast<std::size_t>(index.row());
        if (index.column() == 0)
            return text::toQString(m_pages.address(row));
        // Engines start at column 1, so column 3 is the engine at index 2; headerData() shifts by
        // one in the same way.
        return stateText(m_pages.state(row, static_cast<std::size_t>(index.column() - 1)));
    } catch (const RecordError &error) {
        // A view asks for many cells in one painting, and each could fail; the flag lets only the
        // first failure be told. It is mutable because data() is const.
        if (!m_failed) {
            m_failed = true;
            Q_EMIT readFailed(QString::fromStdString(error.what()));
        }
        return {};
    }
}

QVariant PagesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? tr("Page") : text::toQString(m_pages.engines().at(static_cast<std::size_t>(section - 1)));
}

QString momentText(std::int64_t milliseconds)
{
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(milliseconds).toLocalTime();
    const QLocale locale;
    // Midnight is judged after the change to local time: at two hours ahead of UTC, 22:00 UTC
    // shows as the next day's date alone.
    return moment.time() == QTime(0, 0) ? locale.toString(moment.date(), QLocale::ShortFormat)
                                        : locale.toString(moment, QLocale::ShortFormat);
}
