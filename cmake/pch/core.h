// Headers that most source files of the program include, parsed once per
// build (cmake/FastBuild.cmake). Only what is cheap to have everywhere:
// including a header here changes no file's meaning, since each file still
// includes what it uses.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
