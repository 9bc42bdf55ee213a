// A button: a press released over it clicks it.
#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

class Button final : public Selectable {
public:
    Button() = default;
    Button(const Button& other) : Selectable(other) {}

    Event<> OnClick;

    void OnUiPointerClick(const UiPointerEvent& e) override;
    void Submit() override { OnClick.Invoke(); }
};

}  // namespace engine
