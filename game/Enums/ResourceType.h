// The player's two currencies, stored by their integer values.
#pragma once

enum class ResourceType { Gold = 0, Diamond = 1 };
