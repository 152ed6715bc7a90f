/*
 * Moves the four own-duty lines between the settings file and memory, swapping tildes and spaces
 * on the way. Reading and writing both go through kKeys, so an index means the same key in each
 * direction.
 */
#include "model/settings/OwnDutyText.h"

#include "model/settings/Settings.h"

namespace {

constexpr const char *kKeys[OwnDutyLineCount] = {
    SettingsKey::Wlasny1, SettingsKey::Wlasny2, SettingsKey::Wlasny3, SettingsKey::Wlasny4,
};

} // namespace

QByteArray tildesToSpaces(QByteArray stored)
{
    return stored.replace('~', ' ');
}

QByteArray spacesToTildes(QByteArray text)
{
    // A "~" already in the text is stored unchanged, so "A~B" reads back as "A B".
    return text.replace(' ', '~');
}

std::array<QByteArray, OwnDutyLineCount> readOwnDutyTexts(const IniFile &ini)
{
    std::array<QByteArray, OwnDutyLineCount> texts;
    for (int i = 0; i < OwnDutyLineCount; ++i) {
        const QByteArray &fallback = i == 0 ? OwnDutyFirstLineDefault : OwnDutyLineUnset;
        // The default passes through the same conversion as a stored value, so it is spelled with
        // "~" too.
        texts[i] = tildesToSpaces(ini.readString(SettingsKey::Apteki, kKeys[i], fallback));
    }
    return texts;
}

FileResult writeOwnDutyTexts(const IniFile &ini, const std::array<QByteArray, OwnDutyLineCount> &texts)
{
    for (int i = 0; i < OwnDutyLineCount; ++i) {
        FileResult result = ini.writeString(SettingsKey::Apteki, kKeys[i], spacesToTildes(texts[i]));
        if (!result.ok())
            return result;
    }
    return FileResult::success();
}
