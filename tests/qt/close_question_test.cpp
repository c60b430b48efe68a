// SPDX-FileCopyrightText: 2027 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The question before a window closes on a game that is on, on a plain
// window: asked only while a game is on, with Keep Playing as the default
// and Escape's answer, Close closing the window, and nothing held up while
// it is asked.
#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

#include "desktop/close_question.h"

namespace tavrolo {
namespace {

class CloseQuestionTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        gameOn_ = true;
        window_ = std::make_unique<QWidget>();
        window_->setWindowTitle("Tavrolo - test");
        window_->resize(200, 100);
        question_ = std::make_unique<desktop::CloseQuestion>(*window_, [this] { return gameOn_; });
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() {
        question_.reset();
        window_.reset();
    }

    void withNoGameOnTheWindowClosesAtOnce() {
        gameOn_ = false;
        QVERIFY(window_->close());
        QVERIFY(!window_->isVisible());
        QCOMPARE(Asked().size(), std::size_t{0});
    }

    // The question, as a screen reader finds it too: a standard message box
    // of the window's title, its two answers named in full.
    void aGameOnIsAskedAboutFirst() {
        QVERIFY(!window_->close());
        QVERIFY(window_->isVisible());
        const std::vector<QMessageBox*> asked = Asked();
        QCOMPARE(asked.size(), std::size_t{1});
        QMessageBox& box = *asked.front();
        QCOMPARE(box.windowTitle(), window_->windowTitle());
        QCOMPARE(box.icon(), QMessageBox::Question);
        QCOMPARE(box.text(), QString("A game is on. Close the clock?"));
        QCOMPARE(box.informativeText(), QString("The game's times are not kept."));
        QCOMPARE(box.windowModality(), Qt::WindowModal);
        QCOMPARE(box.buttons().size(), 2);
        QCOMPARE(box.defaultButton()->text(), QString("&Keep Playing"));
        QCOMPARE(box.escapeButton(), box.defaultButton());
        QVERIFY(CloseButton(box) != nullptr);
        // Asked again while it is shown: still the one question.
        QVERIFY(!window_->close());
        QCOMPARE(Asked().size(), std::size_t{1});
    }

    void keepingPlayingKeepsTheWindow_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << static_cast<int>(Qt::Key_Escape);
        QTest::newRow("Enter, the default") << static_cast<int>(Qt::Key_Return);
        QTest::newRow("Alt+K") << static_cast<int>(Qt::Key_K);
    }
    void keepingPlayingKeepsTheWindow() {
        QFETCH(int, key);
        QVERIFY(!window_->close());
        QMessageBox& box = *Asked().front();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClick(&box, static_cast<Qt::Key>(key),
                        key == Qt::Key_K ? Qt::AltModifier : Qt::NoModifier);
        QTRY_COMPARE(Asked().size(), std::size_t{0});
        QVERIFY(window_->isVisible());
        // The game still on, the next close asks again.
        QVERIFY(!window_->close());
        QCOMPARE(Asked().size(), std::size_t{1});
    }

    void closeClosesTheWindow() {
        QVERIFY(!window_->close());
        QMessageBox& box = *Asked().front();
        QTest::mouseClick(CloseButton(box), Qt::LeftButton);
        QTRY_VERIFY(!window_->isVisible());
        QCOMPARE(Asked().size(), std::size_t{0});
    }

    // The close returns with the question on show, and the event loop, and
    // with it the clock's timer, goes on.
    void theClockRunsOnWhileAsked() {
        int fired = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&fired] { ++fired; });
        tick.start(10);
        QVERIFY(!window_->close());
        QCOMPARE(Asked().size(), std::size_t{1});
        const int before = fired;
        QTRY_VERIFY(fired > before + 5);
        QCOMPARE(Asked().size(), std::size_t{1});
    }

private:
    // The questions on show.
    std::vector<QMessageBox*> Asked() const {
        std::vector<QMessageBox*> shown;
        for (QMessageBox* box : window_->findChildren<QMessageBox*>()) {
            if (box->isVisible()) {
                shown.push_back(box);
            }
        }
        return shown;
    }
    static QAbstractButton* CloseButton(const QMessageBox& box) {
        for (QAbstractButton* button : box.buttons()) {
            if (button->text() == "&Close") {
                return button;
            }
        }
        return nullptr;
    }

    bool gameOn_ = true;
    std::unique_ptr<QWidget> window_;
    std::unique_ptr<desktop::CloseQuestion> question_;
};

}  // namespace
}  // namespace tavrolo

QTEST_MAIN(tavrolo::CloseQuestionTest)
#include "close_question_test.moc"
