// A program that ends the way orvanta does (ui/process/ProcessEnd.h) after worker
// threads, its own and Qt's pool's, have used regular expressions (as the
// schedule import's background work does) and finished, and after writing to
// standard output without flushing it. tst_ProcessEnd runs it.
#include "ui/process/ProcessEnd.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>
#include <QThreadPool>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

void matchSomething()
{
    static const QRegularExpression time(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]$"));
    const bool matched = time.match(QStringLiteral("08:00")).hasMatch();
    Q_UNUSED(matched);
}

} // namespace

int main(int argc, char **argv)
{
    int status = 0;
    {
        QCoreApplication app(argc, argv);
        std::vector<std::unique_ptr<QThread>> threads;
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back(QThread::create(matchSomething));
            threads.back()->start();
        }
        for (auto &thread : threads)
            thread->wait();
        for (int i = 0; i < 4; ++i)
            QThreadPool::globalInstance()->start(matchSomething);
        QThreadPool::globalInstance()->waitForDone();

        std::fputs("written before the end", stdout);
        status = 7;
    }
    return endProcess(status);
}
