// A tappable scene object: the input controller calls Interact on what a tap's ray meets.
#pragma once

class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual void Interact() = 0;
};
