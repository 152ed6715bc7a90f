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
// follows the pointer and showHintsAction.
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
    Controls m_controls;
};
