// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One clock per desktop session, on a session bus of the test's own
// (dbus-run-session): what a start finds there, and what it hands the clock
// already running, with a stand-in for that clock in a process of its own
// (stand_in_clock.cpp), as the running clock is.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/activation.h"
#include "desktop/session_presence.h"

namespace tavrolo::desktop {
namespace {

using Start = SessionPresence::Start;

// Each test function takes a name of its own, so that none meets what
// another left on the bus.
QString AppId(const char* test) { return QStringLiteral("org.example.TavroloTest.") + test; }

// Whether the name is held by this process's connection to the bus.
bool HeldHere(const QString& name) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.interface()->serviceOwner(name).value() == bus.baseService();
}

// A program of its own, its standard output on a pipe, started by fork and
// exec. Qt 6.4's QProcess starts a child with clone flags that qemu-user
// 7.2 refuses ("fork failure: Invalid argument"), so a test built for
// another processor and run under the emulator could start none.
class ChildProcess {
public:
    ChildProcess(const QByteArray& program, const QList<QByteArray>& arguments) {
        int out[2];
        if (pipe(out) != 0) {
            return;
        }
        std::vector<char*> argv{const_cast<char*>(program.constData())};
        for (const QByteArray& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.constData()));
        }
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        out_ = out[0];
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) {
            close(out_);
        }
    }

    // The next line it writes, without its line feed, or nothing if none
    // comes within `milliseconds` or it ends first.
    std::optional<QByteArray> ReadLine(int milliseconds) {
        QByteArray line;
        pollfd ready{out_, POLLIN, 0};
        char c = 0;
        while (poll(&ready, 1, milliseconds) == 1 && read(out_, &c, 1) == 1) {
            if (c == '\n') {
                return line;
            }
            line += c;
        }
        return std::nullopt;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
};

class SessionPresenceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(QDBusConnection::sessionBus().isConnected(), "no session bus"); }
    void cleanup() { standIn_.reset(); }

    void aStartAloneHoldsTheName() {
        const QString name = AppId("Alone");
        const SessionPresence presence(name, {});
        QCOMPARE(presence.Found(), Start::First);
        QVERIFY(HeldHere(name));
    }

    // A later start asks the running clock to the front, hands it what its
    // launcher gave it to raise a window with, and ends.
    void aLaterStartHandsTheRunningClockItsActivation_data() {
        QTest::addColumn<QVariantMap>("activation");
        QTest::addColumn<QString>("heard");
        QTest::newRow("nothing to hand") << QVariantMap{} << QString("activate ");
        QTest::newRow("a Wayland token and an X11 start-up id")
            << ActivationPlatformData([](const char* variable) {
                   return std::string(variable) == "XDG_ACTIVATION_TOKEN" ? "token-1"
                                                                          : "id-2_TIME3";
               })
            << QString("activate activation-token=token-1 desktop-startup-id=id-2_TIME3");
    }
    void aLaterStartHandsTheRunningClockItsActivation() {
        QFETCH(QVariantMap, activation);
        QFETCH(QString, heard);
        const QString name = AppId("Handed");
        QVERIFY(StartStandIn("answering", name));
        const SessionPresence presence(name, activation);
        QCOMPARE(presence.Found(), Start::Handed);
        const std::optional<QByteArray> told = standIn_->ReadLine(5000);
        QVERIFY(told);
        QCOMPARE(QString::fromUtf8(*told).trimmed(), heard.trimmed());
        QVERIFY(!HeldHere(name));
    }

    // The running clock may be ending as the start asks it to the front: it
    // has given up the name and fails the call. The start then takes the
    // name itself, or a start after it would find no clock and open a
    // second one.
    void aStartMeetingAClockJustEndingHoldsTheNameAgain() {
        const QString name = AppId("Ending");
        QVERIFY(StartStandIn("ending", name));
        const SessionPresence presence(name, {});
        QCOMPARE(presence.Found(), Start::First);
        QVERIFY(HeldHere(name));
    }

    // The first clock raises its window with the token the later start
    // handed over, in the environment where Qt's Wayland platform looks for
    // it, for that raise only.
    void theActivationTokenServesTheOneRaise() {
        qunsetenv("XDG_ACTIVATION_TOKEN");
        SessionPresence presence(AppId("Raised"), {});
        std::optional<QByteArray> seen;
        presence.OnActivate([&seen] { seen = qgetenv("XDG_ACTIVATION_TOKEN"); });
        presence.Activate({{QStringLiteral("activation-token"), QStringLiteral("token-4")},
                           {QStringLiteral("desktop-startup-id"), QStringLiteral("id-5")}});
        QCOMPARE(seen, std::optional<QByteArray>("token-4"));
        QVERIFY(!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));

        seen.reset();
        presence.Activate({});
        QCOMPARE(seen, std::optional<QByteArray>(QByteArray()));
    }

    // Empty variables count as unset.
    void theActivationIsWhatTheLauncherSet() {
        QCOMPARE(ActivationPlatformData([](const char*) { return std::string(); }), QVariantMap{});
        const QVariantMap startupIdOnly = ActivationPlatformData([](const char* variable) {
            return std::string(variable) == "DESKTOP_STARTUP_ID" ? "id-6" : "";
        });
        QCOMPARE(startupIdOnly,
                 (QVariantMap{{QStringLiteral("desktop-startup-id"), QStringLiteral("id-6")}}));
    }

private:
    // Starts the stand-in clock and waits until it serves `name`.
    bool StartStandIn(const char* mode, const QString& name) {
        standIn_ = std::make_unique<ChildProcess>(qgetenv("TAVROLO_STAND_IN_CLOCK"),
                                                  QList<QByteArray>{mode, name.toUtf8()});
        return standIn_->ReadLine(10000) == QByteArrayLiteral("serving");
    }

    std::unique_ptr<ChildProcess> standIn_;
};

}  // namespace
}  // namespace tavrolo::desktop

QTEST_GUILESS_MAIN(tavrolo::desktop::SessionPresenceTest)
#include "session_presence_test.moc"
