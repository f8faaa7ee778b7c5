// What the program writes is for its user alone, and the private key is for ssh alone.
#include "support/program_profile.h"
#include "support/running_program.h"
#include "support/sanitized.h"
#include "support/wait_until.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

namespace kelvo {
namespace {

const QString cProgram = QStringLiteral(KELVO_PROGRAM);
const QString cLooseShell = QStringLiteral("umask 000; exec \"$0\" \"$@\"");
const QByteArray cKeyText = "-----BEGIN OPENSSH PRIVATE KEY-----\nnobodyShouldSeeThis4711\n";

class PrivateFilesSystemTest : public ::testing::Test, public ProgramProfile {
protected:
    PrivateFilesSystemTest() {
        QDir().mkpath(path(QStringLiteral("tmp")));
        fEnvironment.insert(QStringLiteral("TMPDIR"), path(QStringLiteral("tmp")));
        write(path(QStringLiteral("Camera/a.mov")), "movie");
    }

    std::unique_ptr<RunningProgram> startLoosely(const QStringList& arguments) const {
        return std::make_unique<RunningProgram>(
            QStringLiteral("/bin/sh"),
            QStringList{QStringLiteral("-c"), cLooseShell, cProgram} + arguments, fEnvironment);
    }

    /// A fresh profile, settings from the command line, all under the loose mask.
    void setUpLoosely() const {
        for (const auto& [key, value] : plainProfile().toStdMap()) {
            const auto set = startLoosely({QStringLiteral("--set"), key, value.toString()});
            ASSERT_EQ(waitForEnd(*set), 0) << set->transcript().toStdString();
        }
    }

    static int waitForEnd(RunningProgram& program) {
        (void)program.waitForLine(QStringLiteral("never said"), 30);
        return program.stop();
    }

    /// What lies in the user's folders with a mode that lets others in: "name mode".
    QStringList openToOthers(int& seen) const {
        QStringList found;
        for (const char* place : {"config", "state", "cache", "run", "tmp", "home"}) {
            QDirIterator all(path(QString::fromLatin1(place)),
                             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
            while (all.hasNext()) {
                const QString name = all.next();
                struct stat status {};
                if (::lstat(QFile::encodeName(name).constData(), &status) != 0)
                    continue;
                ++seen;
                if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
                    found.append(QString(name + u' ' + QString::number(status.st_mode, 8)));
            }
        }
        for (const char* place : {"config", "state"}) {
            struct stat status {};
            const QByteArray name = QFile::encodeName(path(QString::fromLatin1(place)));
            if (::stat(name.constData(), &status) == 0 && (status.st_mode & 0777) != 0700)
                found.append(QString::fromLatin1(place));
        }
        return found;
    }

    void workAndLook() const {
        const auto program = startLoosely({QStringLiteral("--headless")});
        ASSERT_TRUE(program->waitForLine(QStringLiteral("result from shell command ="), 30))
            << program->transcript().toStdString();
        ASSERT_TRUE(waitUntil([this] {
            return QFile::exists(path(QStringLiteral("state/kelvo-mirror/passes.sqlite-wal")));
        }));
        int seen = 0;
        EXPECT_EQ(openToOthers(seen), QStringList()) << "while it runs";
        EXPECT_GE(seen, 10) << "settings, lock, log, record with its log, socket and folders";
        EXPECT_EQ(program->stop(), 0) << program->transcript().toStdString();
        EXPECT_EQ(openToOthers(seen), QStringList()) << "after the end";
        EXPECT_EQ(contents(path(QStringLiteral("Incoming/a.mov"))), "movie");
    }

    QProcessEnvironment fEnvironment = environment();
};

TEST_F(PrivateFilesSystemTest, FreshProfileUnderALooseMask_IsForTheUserAlone) {
    setUpLoosely();
    workAndLook();
    EXPECT_TRUE(QFile::exists(settingsFile()) && QFile::exists(logFile()));
}

TEST_F(PrivateFilesSystemTest, OnePassFirstUnderALooseMask_IsForTheUserAlone) {
    const auto once = startLoosely({QStringLiteral("--once")});
    EXPECT_EQ(waitForEnd(*once), 17) << once->transcript().toStdString();
    setUpLoosely();
    const auto again = startLoosely({QStringLiteral("--once")});
    EXPECT_EQ(waitForEnd(*again), 0) << again->transcript().toStdString();
    int seen = 0;
    EXPECT_EQ(openToOthers(seen), QStringList());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("state/kelvo-mirror/passes.sqlite"))));
}

TEST_F(PrivateFilesSystemTest, NoRuntimeFolder_EverythingIsForTheUserAlone) {
    fEnvironment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    setUpLoosely();
    workAndLook();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("state/Kelvo/kelvo-mirror.lock"))));
}

TEST_F(PrivateFilesSystemTest, FolderPlantedInTheTemporaryFolder_LiftsNoGuard) {
    const QString planted = path(QStringLiteral("tmp/kelvo-mirror-%1").arg(::getuid()));
    ASSERT_TRUE(QDir().mkpath(planted));
    ASSERT_EQ(::chmod(QFile::encodeName(planted).constData(), 0777), 0);
    for (const bool withRuntimeFolder : {false, true}) {
        QProcessEnvironment first = fEnvironment;
        first.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        RunningProgram running(cProgram, {QStringLiteral("--headless")}, first);
        ASSERT_TRUE(running.waitForLine(QStringLiteral("Got version = "), 30));
        RunningProgram second(cProgram, {QStringLiteral("--headless")},
                              withRuntimeFolder ? fEnvironment : first);
        EXPECT_EQ(waitForEnd(second), 0);
        EXPECT_TRUE(second.transcript().contains(QStringLiteral("is running already")))
            << second.transcript().toStdString();
        EXPECT_EQ(running.stop(), 0);
    }
    EXPECT_TRUE(QDir(planted).isEmpty());
}

TEST_F(PrivateFilesSystemTest, FilesSetAsideAndRotated_AreForTheUserAlone) {
    setUpLoosely();
    const QString record = path(QStringLiteral("state/kelvo-mirror/passes.sqlite"));
    write(record, "no record at all, but text");
    write(logFile(), QByteArray(5 * 1024 * 1024, 'x'));
    // Somebody has opened them: they are closed to others again when the program touches them.
    for (const QString& loose : {record, logFile()})
        ASSERT_EQ(::chmod(QFile::encodeName(loose).constData(), 0666), 0);
    for (const char* folder : {"state", "state/kelvo-mirror", "state/Kelvo"})
        ASSERT_EQ(::chmod(QFile::encodeName(path(QString::fromLatin1(folder))).constData(), 0700),
                  0);
    workAndLook();
    EXPECT_EQ(QDir(path(QStringLiteral("state/kelvo-mirror")))
                  .entryList({QStringLiteral("passes.sqlite.corrupt-*")})
                  .size(),
              1);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("state/Kelvo/kelvo-mirror.1.log"))));
}

TEST_F(PrivateFilesSystemTest, BrokenSettings_AreSetAsideForTheUserAlone) {
    write(settingsFile(), "<?xml version=\"1.0\"?><plist><dict><key>prefPa");
    ASSERT_EQ(::chmod(QFile::encodeName(settingsFile()).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(QFileInfo(settingsFile()).path()).constData(), 0700), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path(QStringLiteral("config"))).constData(), 0700), 0);
    const auto repairing = startLoosely({QStringLiteral("--headless")});
    ASSERT_TRUE(repairing->waitForLine(QStringLiteral("Got version = "), 30));
    EXPECT_EQ(repairing->stop(), 0);
    setUpLoosely();
    workAndLook();
    EXPECT_EQ(QFileInfo(settingsFile())
                  .dir()
                  .entryList({QStringLiteral("preferences.plist.corrupt-*")})
                  .size(),
              1);
}

TEST_F(PrivateFilesSystemTest, PrivateKey_IsNeverOpenedByTheProgram) {
    if (cSanitized)
        GTEST_SKIP() << "the leak check of a sanitized program cannot run under strace";
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        GTEST_SKIP() << "no strace on this machine to see who opens the key";
    const QString key = path(QStringLiteral("home/.ssh/id_kelvoRsync"));
    const QString trace = path(QStringLiteral("trace"));
    write(key, cKeyText);
    write(QString(key + u".pub"), "ssh-ed25519 AAAA somebody\n");
    ASSERT_EQ(::chmod(QFile::encodeName(key).constData(), 0600), 0);
    QVariantMap profile = plainProfile();
    profile[QStringLiteral("prefRsyncWithSSH")] = true;
    profile[QStringLiteral("prefRemoteUsername")] = QStringLiteral("mediauser");
    profile[QStringLiteral("prefRemoteBonjourName")] = QStringLiteral("127.0.0.1");
    write(settingsFile(), plistText(profile));
    // The shell reads the key first, which shows that the trace would show it.
    RunningProgram program(
        QStringLiteral("strace"),
        {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-s"), QStringLiteral("4096"),
         QStringLiteral("-e"), QStringLiteral("trace=%file"), QStringLiteral("-o"), trace,
         QStringLiteral("/bin/sh"), QStringLiteral("-c"),
         QStringLiteral("cat \"$1\" >/dev/null; exec \"$0\" --once"), cProgram, key},
        fEnvironment);
    (void)waitForEnd(program);

    QMap<QByteArray, QByteArray> programOf; // by process
    QMap<QByteArray, QByteArray> begun;     // where another process came in between
    QSet<QByteArray> readers;
    for (const QByteArray& line : contents(trace).split('\n')) {
        const QByteArray process = line.left(line.indexOf(' '));
        const QByteArray call = line.mid(process.size()).trimmed();
        if (call.startsWith("execve(\"") && call.endsWith("<unfinished ...>"))
            begun[process] = call.split('"').value(1);
        else if (call.startsWith("<... execve resumed>") && call.endsWith(" = 0"))
            programOf[process] = begun.take(process);
        else if (call.startsWith("execve(\"") && call.endsWith(" = 0"))
            programOf[process] = call.split('"').value(1);
        else if (call.startsWith("open") && call.contains("/id_kelvoRsync\""))
            // A process that has become nothing else yet is still its parent.
            readers.insert(programOf.value(process, cProgram.toUtf8()));
    }
    EXPECT_TRUE(programOf.values().contains(cProgram.toUtf8()))
        << program.transcript().toStdString();
    EXPECT_TRUE(programOf.values().contains("/usr/bin/ssh")) << program.transcript().toStdString();
    QSet<QByteArray> others = readers;
    for (const char* mayRead : {"/usr/bin/cat", "/bin/cat", "/usr/bin/ssh"})
        others.remove(mayRead);
    EXPECT_LT(others.size(), readers.size()) << "the shell's own reading was seen";
    EXPECT_EQ(others, QSet<QByteArray>());

    EXPECT_FALSE(program.transcript().contains(QStringLiteral("nobodyShouldSeeThis")));
    QDirIterator all(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int seen = 0;
    while (all.hasNext()) {
        const QString name = all.next();
        if (name == key || name == trace)
            continue;
        ++seen;
        EXPECT_FALSE(contents(name).contains("nobodyShouldSeeThis")) << name.toStdString();
    }
    EXPECT_GE(seen, 3) << "settings, log and record were searched";
}

} // namespace
} // namespace kelvo
