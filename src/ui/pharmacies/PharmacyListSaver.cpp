/*
 * Rows inserted into or removed from the pharmacy model start a zero timer that saves the list;
 * m_pending folds further changes into the save already waiting.
 */
#include "ui/pharmacies/PharmacyListSaver.h"

#include "model/ListStore.h"

#include <QTimer>

PharmacyListSaver::PharmacyListSaver(const WindowContext &context)
    : WindowPart(context)
{
    PharmacyList *pharmacies = &context.lists.pharmacies();
    connect(pharmacies, &QAbstractItemModel::rowsInserted, this, &PharmacyListSaver::saveSoon);
    connect(pharmacies, &QAbstractItemModel::rowsRemoved, this, &PharmacyListSaver::saveSoon);
}

void PharmacyListSaver::saveSoon()
{
    if (m_pending || m_stopped)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, &PharmacyListSaver::save);
}

void PharmacyListSaver::save()
{
    m_pending = false;
    // stop() may have been called after the timer was started, so the flag is checked again.
    if (m_stopped)
        return;
    const FileResult saved = context().lists.savePharmacies();
    if (!saved.ok())
        emit failed(saved.text());
}
