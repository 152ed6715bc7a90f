#pragma once

#include "sending/sendlog/SendLogFilter.h"
#include "sending/sendlog/SendRecord.h"

#include <QSqlQueryModel>

class SendLog;

// The send log for the log window: newest first, four columns (time, kind in
// Polish, the lines in short, the result), fetched as the view scrolls (256
// rows at a time), so that a log of 100,000 rows opens as fast as an empty
// one. The filter's values are bound to the query, never written into it.
//
// It reads through the log's connection and reads again whenever the log
// records a job (SendLog::changed). It must not outlive the log.
class SendLogModel : public QSqlQueryModel
{
    Q_OBJECT

public:
    enum Column { TimeColumn, KindColumn, LinesColumn, ResultColumn, ColumnCount };

    // Lists the jobs `filter` lets through.
    explicit SendLogModel(SendLog &log, const SendLogFilter &filter = {}, QObject *parent = nullptr);

    SendLogFilter filter() const { return m_filter; }
    // Lists the jobs `filter` lets through, from the first rows on.
    void setFilter(const SendLogFilter &filter);
    // Runs the query again (the view goes back to the top).
    void reload();

    // The job listed in `row` with its lines and errors in full; a job with
    // id 0 for a row outside the list.
    SendRecord recordAt(int row) const;

    // Fetches the next rows; a read that meets a damaged file is handed to
    // the log (SendLog::readFailed).
    void fetchMore(const QModelIndex &parent = QModelIndex()) override;

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QVariant stored(int row, int column) const;

    SendLog &m_log;
    SendLogFilter m_filter;
};
