#include "sending/sendlog/SendLogModel.h"

#include "sending/SendWording.h"
#include "sending/sendlog/JobKind.h"
#include "sending/sendlog/SendLog.h"
#include "sending/sendlog/SendLogSchema.h"

#include <QSqlQuery>

namespace Schema = SendLogSchema;

SendLogModel::SendLogModel(SendLog &log, const SendLogFilter &filter, QObject *parent)
    : QSqlQueryModel(parent)
    , m_log(log)
    , m_filter(filter)
{
    connect(&log, &SendLog::changed, this, &SendLogModel::reload);
    reload();
}

void SendLogModel::setFilter(const SendLogFilter &filter)
{
    m_filter = filter;
    reload();
}

void SendLogModel::reload()
{
    if (!m_log.isOpen()) {
        clear();
        return;
    }
    QStringList conditions;
    if (m_filter.onlyFailures)
        conditions.append(u'(' + QLatin1String(Schema::kFailedCondition) + u')');
    // Times are "YYYY-MM-DDTHH:MM:SS" texts: a day's rows lie between its
    // date and the next day's date as texts.
    if (m_filter.from.isValid())
        conditions.append(QStringLiteral("started_at >= :from"));
    if (m_filter.to.isValid())
        conditions.append(QStringLiteral("started_at < :until"));
    // The planner cannot tell how few jobs failed; it is told to walk the
    // index that holds only them.
    QString sql = QStringLiteral("SELECT %1 FROM sends").arg(QLatin1String(Schema::kColumns));
    if (m_filter.onlyFailures)
        sql += QStringLiteral(" INDEXED BY sends_failed_by_start");
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY started_at DESC, id DESC");

    QSqlQuery query(m_log.database());
    query.prepare(sql);
    if (m_filter.from.isValid())
        query.bindValue(QStringLiteral(":from"), m_filter.from.toString(Qt::ISODate));
    if (m_filter.to.isValid())
        query.bindValue(QStringLiteral(":until"), m_filter.to.addDays(1).toString(Qt::ISODate));
    query.exec();
    // An active query is listed from its first rows on; a failed one leaves
    // the list empty with lastError() set.
    setQuery(std::move(query));
    m_log.readFailed(lastError());
}

void SendLogModel::fetchMore(const QModelIndex &parent)
{
    QSqlQueryModel::fetchMore(parent);
    // A page met further down the table may be damaged: the rows stop there
    // with the error on the query.
    m_log.readFailed(query().lastError());
}

QVariant SendLogModel::stored(int row, int column) const
{
    // The query's own columns lie beyond the four shown.
    return QSqlQueryModel::data(createIndex(row, column), Qt::DisplayRole);
}

SendRecord SendLogModel::recordAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    // Not QSqlQueryModel::record(row): it asks data(), which gives the four
    // columns shown.
    return Schema::recordFrom([this, row](Schema::Column column) { return stored(row, column); });
}

int SendLogModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SendLogModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= ColumnCount
        || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const int row = index.row();
    switch (index.column()) {
    case TimeColumn:
        return SendLog::timeFromText(stored(row, Schema::StartedAt).toString())
            .toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    case KindColumn:
        return jobKindNameOfKey(stored(row, Schema::Kind).toString());
    case LinesColumn: {
        const QStringList lines =
            Schema::splitLines(stored(row, Schema::Lines).toString(), stored(row, Schema::LineCount).toInt());
        return role == Qt::ToolTipRole ? lines.join(u'\n') : linesInShort(lines);
    }
    case ResultColumn: {
        const int lines = stored(row, Schema::LineCount).toInt();
        return jobResultText(lines, failedLineCount(stored(row, Schema::Frames).toInt(),
                                                    stored(row, Schema::FailedFrames).toInt(), lines));
    }
    default:
        return {};
    }
}

QVariant SendLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QSqlQueryModel::headerData(section, orientation, role);
    switch (section) {
    case TimeColumn:
        return QStringLiteral("Czas");
    case KindColumn:
        return QStringLiteral("Rodzaj");
    case LinesColumn:
        return QStringLiteral("Linie");
    case ResultColumn:
        return QStringLiteral("Wynik");
    default:
        return {};
    }
}
