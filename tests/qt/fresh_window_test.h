// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTest>
#include <memory>

namespace tavrolo::testing {

// QTest's per-function slots, which moc cannot put in a template: a fresh
// window opens before each test function and goes after it, so that no
// test sees what another left on its window.
class FreshWindowSlots : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(Open());
        CheckFreshWindow();
    }
    void cleanup() { Close(); }

protected:
    // What every test function of the class takes for granted of its
    // window: a check that fails here fails the test function before it runs.
    virtual void CheckFreshWindow() {}

private:
    // Opens the window and tells whether it reached the screen.
    virtual bool Open() = 0;
    virtual void Close() = 0;
};

// A test class whose every test function starts on a freshly shown
// `Shown`, a BackedWindow or a window built on one.
template <typename Shown>
class FreshWindowTest : public FreshWindowSlots {
protected:
    Shown& w() { return *window_; }

private:
    bool Open() final {
        window_ = std::make_unique<Shown>();
        return window_->Exposed();
    }
    void Close() final { window_.reset(); }

    std::unique_ptr<Shown> window_;
};

}  // namespace tavrolo::testing
