// orvanta_save_loop <dyz|apt|ini> <folder>: saves the two versions of one of
// the program's files into <folder> by turns, through the program's own
// saving code, until it is killed. Prints "saving" once, just before the
// first save, so that the killer can time its signal from there.
#include "SaveVersions.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SavedFile file;
    if (argc != 3 || !savedFileFromTag(argv[1], file)) {
        std::fprintf(stderr, "usage: orvanta_save_loop <dyz|apt|ini> <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    // Build both versions before the clock starts.
    (void)versionBytes(file, 0);
    (void)versionBytes(file, 1);
    std::printf("saving\n");
    std::fflush(stdout);
    for (int version = 1;; version ^= 1) {
        const QString error = saveVersion(file, folder, version);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
}
