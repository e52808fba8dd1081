#pragma once
// Builds the text of an XML property list, one element at a time.
#include <string>
#include <string_view>

namespace assetgen {

class PlistText {
public:
    PlistText();

    void beginDict();
    void endDict();
    void key(std::string_view name);
    void integer(long long value);
    void real(double value);
    void string(std::string_view value);
    void boolean(bool value);

    // The finished document (closes the root element).
    std::string finish();

private:
    void line(std::string_view text);

    std::string text_;
    int depth_ = 0;
};

bool writeTextFile(const std::string& path, const std::string& text);

} // namespace assetgen
