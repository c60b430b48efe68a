// SPDX-FileCopyrightText: 2026 The Tavrolo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "toolkit/control.h"

namespace tavrolo::toolkit {

// Controls that share one name and are told apart by a 16-bit index. The
// array owns its elements. Elements loaded at run time are copies of
// element 0 (container, place, size, colours, shape, widths) that start
// hidden, in front of the container's other contents.
template <typename T>
class ControlArray {
public:
    explicit ControlArray(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    // Adds a design element; `container` receives it behind its contents.
    T& AddDesignElement(std::int16_t index, Container& container) {
        T& element = Insert(index, std::make_unique<T>(name_));
        container.AddChild(element);
        return element;
    }

    // Loads element `index` as a hidden copy of element 0.
    T& Load(std::int16_t index) {
        const T& model = (*this)(0);
        T& element = Insert(index, std::make_unique<T>(model));
        element.SetVisible(false);
        if (model.Parent() != nullptr) {
            model.Parent()->AddChildInFront(element);
        }
        return element;
    }

    // Throws std::out_of_range for an index that holds no element.
    T& operator()(std::int16_t index) { return *elements_.at(index); }
    const T& operator()(std::int16_t index) const { return *elements_.at(index); }

    bool Contains(std::int16_t index) const { return elements_.count(index) != 0; }
    std::size_t Count() const { return elements_.size(); }

    // Elements in index order.
    template <typename F>
    void ForEach(F&& f) const {
        for (const auto& [index, element] : elements_) {
            f(*element);
        }
    }

private:
    T& Insert(std::int16_t index, std::unique_ptr<T> element) {
        if (elements_.count(index) != 0) {
            throw std::invalid_argument(name_ + ": element " + std::to_string(index) +
                                        " is already loaded");
        }
        element->index_ = index;
        T& ref = *element;
        elements_.emplace(index, std::move(element));
        return ref;
    }

    std::string name_;
    std::map<std::int16_t, std::unique_ptr<T>> elements_;
};

}  // namespace tavrolo::toolkit
