#pragma once

#include "model/schedule/ScheduleLayout.h"
#include "model/schedule/SchedulePreview.h"
#include "model/schedule/ScheduleRow.h"

#include <QAbstractTableModel>

#include <vector>

class DutyList;

// The rows of a schedule (imported or generated) as the preview's table
// shows them, one table row each: the file's row number (a rota's line),
// the date, its weekday ("pon" ... "nd"; blank for a row that is no duty and
// for a date the calendar lacks, such as 29 February of a common year), one
// column per place of the slot layout (more when a row fills places beyond
// it) with the place's board lines (one text line each), and the row's state
// with its warnings; rows read from a published rota have one column more,
// after the state, with the text each came from ("Źródło"). The header, title
// and error rows show the file's cells where the places are. A row whose date
// the list holds with the very same duty says "bez zmian" in its state.
//
// The states follow the duty list and the choice "Zastąp istniejące dyżury"
// (setReplaceExisting, which classifies the rows anew). An empty duty's
// state cell has a check box: ticking it takes the duty in. A row that
// replaces a duty shows the duty it replaces in the tooltip of its state.
// Cells of places whose text did not come from the pharmacy list (not on it,
// ambiguous, cut) are shaded; the characters the board drops are given by
// BoardMarksRole.
class SchedulePreviewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        // For a place's cell: the positions (QList<qsizetype> in a QVariant)
        // of the characters in its text that the board cannot show.
        BoardMarksRole = Qt::UserRole + 1,
    };

    static constexpr int kLineColumn = 0;
    static constexpr int kDateColumn = 1;
    static constexpr int kWeekdayColumn = 2;
    static constexpr int kFirstPlaceColumn = 3;

    SchedulePreviewModel(std::vector<ScheduleRow> rows, const DutyList &list, const ScheduleLayout &layout,
                         QObject *parent = nullptr);

    const std::vector<ScheduleRow> &rows() const { return m_rows; }
    const std::vector<ScheduleRowState> &states() const { return m_states; }
    int stateColumn() const { return kFirstPlaceColumn + m_places; }
    // The column of the rows' source text, after the state; only when some
    // row has one.
    bool hasSourceColumn() const { return m_hasSource; }
    int sourceColumn() const { return stateColumn() + 1; }

    bool replaceExisting() const { return m_replaceExisting; }
    void setReplaceExisting(bool replace);

    // How many rows are in each state.
    int countOf(ScheduleRowState state) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    // The place's board lines as the slots would hold them.
    QStringList placeLines(const ScheduleRow &row, int place) const;
    QList<qsizetype> placeMarks(const ScheduleRow &row, int place) const;
    QString stateText(size_t row) const;
    bool placeIsMarked(const ScheduleRow &row, int place) const;
    QString replacedText(const ScheduleRow &row) const;
    bool sameAsListed(const ScheduleRow &row) const;
    void classify();

    std::vector<ScheduleRow> m_rows;
    std::vector<ScheduleRowState> m_states;
    const DutyList &m_list;
    ScheduleLayout m_layout;
    int m_places = 0;
    bool m_replaceExisting = false;
    bool m_hasSource = false;
};
