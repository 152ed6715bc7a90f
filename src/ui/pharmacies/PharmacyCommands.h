#pragma once

#include "ui/WindowPart.h"

#include <QPoint>

class ListBox;
class QAbstractButton;
class QAction;

// The pharmacy list's commands: "Dodaj aptekę" (addPharmacyButton,
// addPharmacyAction), "Zmień aptekę" (editPharmacyButton, editPharmacyAction,
// and the right mouse button on pharmacyList), "Usuń aptekę"
// (deletePharmacyButton, deletePharmacyAction), and the list's hint, which
// follows the pointer and showHintsAction. A pharmacy's telephone, typed in
// the same dialogs, goes with its name (renamed with it, dropped with the
// last entry of that name) and is written to telefony.txt at once.
class PharmacyCommands : public WindowPart
{
    Q_OBJECT

public:
    struct Controls
    {
        ListBox *pharmacyList = nullptr;
        QAbstractButton *addPharmacyButton = nullptr;
        QAction *addPharmacyAction = nullptr;
        QAbstractButton *editPharmacyButton = nullptr;
        QAction *editPharmacyAction = nullptr;
        QAbstractButton *deletePharmacyButton = nullptr;
        QAction *deletePharmacyAction = nullptr;
        QAction *showHintsAction = nullptr;
    };

    PharmacyCommands(const WindowContext &context, const Controls &controls);

    void addPharmacy();
    void editSelectedPharmacy();
    // Opens pharmacy `index` for a change; with nothing selected (or an
    // index outside the list) the first pharmacy.
    void editPharmacy(qint32 index);
    void deleteSelectedPharmacy();
    void editPharmacyOnRightClick(Qt::MouseButton button, const QPoint &pos);
    void updatePharmacyListHint(const QPoint &pos);

private:
    // Whether an entry of the list has this name.
    bool isListed(const QByteArray &name) const;
    // Writes telefony.txt after a change of a number; a failure is told.
    void saveTelephones();

    Controls m_controls;
};
