// A button of the garage's purchase area that shows and hides its own object.
#include "UI/TrainsChanger/ButtonView.h"

#include "engine/GameObject.h"

void ButtonView::Show() { GameObject().SetActive(true); }

void ButtonView::Hide() { GameObject().SetActive(false); }

bool ButtonView::IsShown() const { return GameObject().ActiveSelf(); }
