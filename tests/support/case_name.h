// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace tavrolo::testing {

// Names each case of a value-parameterised test by its `name` field. A
// functor, not a lambda at the instantiation: the test macro has a parameter
// of its own that a lambda's would shadow.
struct ByCaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& test) const {
        return std::string(test.param.name);
    }
};

}  // namespace tavrolo::testing
