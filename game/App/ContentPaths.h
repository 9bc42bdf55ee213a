// Where the shipped content folder is: the build's content folder unless the app chooses another.
#pragma once

#include <string>
#include <string_view>

class ContentPaths {
public:
    ContentPaths() = delete;
    static const std::string& ContentDir();
    static void SetContentDir(std::string_view folder);
};
