// "Pomoc → Instrukcja" (F1): the Polish guide made from the README when the
// program is built, found beside the program or in its installed place and
// handed to the system to open in the browser (here to a handler of the
// test's own, so that no browser starts); a guide that is not there is said
// in the error box.
#include "common/GuiTest.h"
#include "common/Program.h"
#include "common/TestMain.h"
#include "ui/MainWindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

// Takes what the program asks the system to open.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

class TestUserGuide : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void builtGuideHoldsThePolishGuide();
    void instrukcjaOpensTheGuide_data();
    void instrukcjaOpensTheGuide();
    void missingGuideIsSaid();

private:
    OpenedUrls m_opened;
    std::unique_ptr<GuiTest::Program> m_program;
};

void TestUserGuide::init()
{
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opened, "open");
    m_opened.urls.clear();
}

void TestUserGuide::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    m_program.reset();
}

// The build's guide: the README's "Przewodnik użytkownika" and nothing of the
// English part, without the notes on how the pictures are drawn, every
// picture beside it.
void TestUserGuide::builtGuideHoldsThePolishGuide()
{
    QFile file(QStringLiteral(ORVANTA_USER_GUIDE));
    QVERIFY2(file.open(QIODevice::ReadOnly), ORVANTA_USER_GUIDE);
    const QString html = QString::fromUtf8(file.readAll());
    QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    for (const QString &heading : {QStringLiteral("<h2>Przewodnik użytkownika</h2>"),
                                   QStringLiteral("<h3>Lista aptek</h3>"),
                                   QStringLiteral("<h3>Wysyłanie na tablicę</h3>"),
                                   QStringLiteral("<h3>Gdy coś pójdzie nie tak</h3>")})
        QVERIFY2(html.contains(heading), qPrintable(heading));
    for (const QString &absent : {QStringLiteral("How it fits together"), QStringLiteral("Faults it guards against"),
                                  QStringLiteral("rysuje"), QStringLiteral("\"docs/")})
        QVERIFY2(!html.contains(absent), qPrintable(absent));

    static const QRegularExpression picture(QStringLiteral("src=\"(instrukcja/[^\"]+)\""));
    int pictures = 0;
    for (const QRegularExpressionMatch &match : picture.globalMatch(html)) {
        ++pictures;
        const QString path = QFileInfo(file).dir().filePath(match.captured(1));
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    }
    QVERIFY(pictures > 0);
}

void TestUserGuide::instrukcjaOpensTheGuide_data()
{
    QTest::addColumn<QString>("programFolder"); // under the test's folder
    QTest::addColumn<QString>("guide");         // where the guide lies, under the same folder

    QTest::newRow("beside the program (Windows, the build)") << "Orvanta" << "Orvanta/instrukcja.html";
    QTest::newRow("installed under /usr") << "usr/bin" << "usr/share/orvanta/instrukcja.html";
}

void TestUserGuide::instrukcjaOpensTheGuide()
{
    QFETCH(QString, programFolder);
    QFETCH(QString, guide);

    QTemporaryDir installed;
    QVERIFY(installed.isValid());
    const QDir root(installed.path());
    QVERIFY(root.mkpath(programFolder));
    QVERIFY(root.mkpath(QFileInfo(guide).path()));
    QFile file(root.filePath(guide));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<!DOCTYPE html><title>Orvanta</title>");
    file.close();

    m_program = std::make_unique<GuiTest::Program>();
    m_program->setProgramFolder(root.filePath(programFolder));
    MainWindow &window = m_program->start();
    QTest::keyClick(&window, Qt::Key_F1);

    QCOMPARE(m_opened.urls, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(file).canonicalFilePath())});
    QVERIFY(GuiTest::closeErrorBoxes().isEmpty());
}

void TestUserGuide::missingGuideIsSaid()
{
    QTemporaryDir empty;
    m_program = std::make_unique<GuiTest::Program>();
    m_program->setProgramFolder(empty.path());
    MainWindow &window = m_program->start();
    QVERIFY(GuiTest::trigger(&window, QStringLiteral("userGuideAction")));

    QVERIFY(m_opened.urls.isEmpty());
    const QStringList boxes = GuiTest::closeErrorBoxes();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.front().startsWith(QStringLiteral("Nie znaleziono instrukcji programu (instrukcja.html) w folderze ")),
             qPrintable(boxes.front()));
}

ORVANTA_TEST_MAIN(TestUserGuide)
#include "tst_UserGuide.moc"
