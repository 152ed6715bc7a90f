#pragma once

#include "ui/WindowPart.h"

// Writes lista.apt after every change of the pharmacy list, as the pharmacy
// commands write telefony.txt, so that a pharmacy added, renamed or deleted
// during the day survives a crash or a power cut (closing the program writes
// it as well). The list is written once the command that changed it has
// ended, so a rename (a removal and an insertion) is one write of the whole
// new list. A list file that was not read whole at start-up is never written
// over (ListStore); each change then says so by `failed`, as does a write
// that fails.
class PharmacyListSaver : public WindowPart
{
    Q_OBJECT

public:
    explicit PharmacyListSaver(const WindowContext &context);

    // Stops writing: shutdown writes the list itself.
    void stop() { m_stopped = true; }

private:
    void saveSoon();
    void save();

    bool m_pending = false;
    bool m_stopped = false;
};
