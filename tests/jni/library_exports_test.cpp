// What libroulette.so exports: read from its dynamic symbol table, the whole set compared.
#include <elf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace jnitest {
namespace {

using Names = std::set<std::string>;

// A file that can't be opened gives an empty vector, which exportedNames then reports because no
// header fits in it.
std::vector<char> fileBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Bounds-checked view into the file: null when a T at `offset` would run past the end, as with a
// 64-byte header in a 40-byte file. The pointer refers to `bytes`, which must outlive it.
template <class T> const T* at(const std::vector<char>& bytes, std::size_t offset) {
    if (offset + sizeof(T) > bytes.size()) {
        return nullptr;
    }
    return reinterpret_cast<const T*>(bytes.data() + offset);
}

bool isDefinedExport(const Elf64_Sym& symbol) {
    const int binding = ELF64_ST_BIND(symbol.st_info);
    const bool visible = binding == STB_GLOBAL || binding == STB_WEAK || binding == STB_GNU_UNIQUE;
    // An undefined section index marks a symbol the library imports, and name offset 0 marks one
    // without a name; neither is an export.
    return visible && symbol.st_shndx != SHN_UNDEF && symbol.st_name != 0;
}

// The names a dynamic linker can find in the 64-bit ELF library at `path`.
Names exportedNames(const char* path) {
    const std::vector<char> bytes = fileBytes(path);
    const auto* header = at<Elf64_Ehdr>(bytes, 0);
    if (header == nullptr || header->e_ident[EI_CLASS] != ELFCLASS64) {
        ADD_FAILURE() << path << " is no 64-bit ELF file";
        return {};
    }
    Names names;
    for (int i = 0; i < header->e_shnum; ++i) {
        // Section headers form one array at e_shoff. With 64-byte entries, header 3 starts at
        // e_shoff + 192.
        const auto* section = at<Elf64_Shdr>(bytes, header->e_shoff + i * sizeof(Elf64_Shdr));
        if (section == nullptr || section->sh_type != SHT_DYNSYM) {
            continue;
        }
        // For a dynamic symbol table, sh_link is the index of the section that holds its names.
        const auto* strings =
            at<Elf64_Shdr>(bytes, header->e_shoff + section->sh_link * sizeof(Elf64_Shdr));
        // The symbol count is the section size divided by the entry size: 240 bytes of 24-byte
        // entries make 10 symbols. Without a string table the loop doesn't run.
        for (std::size_t s = 0; strings && s < section->sh_size / sizeof(Elf64_Sym); ++s) {
            const auto* symbol = at<Elf64_Sym>(bytes, section->sh_offset + s * sizeof(Elf64_Sym));
            if (symbol != nullptr && isDefinedExport(*symbol) &&
                strings->sh_offset + symbol->st_name < bytes.size()) {
                // The name is read up to its terminating zero. The set keeps one copy when a name
                // occurs twice.
                names.insert(bytes.data() + strings->sh_offset + symbol->st_name);
            }
        }
    }
    return names;
}

Names intendedExports() {
    Names names = {
        "JNI_OnLoad",
        "roulette_load_settings",
        "roulette_create",
        "roulette_surface_created",
        "roulette_surface_changed",
        "roulette_step_frame",
        "roulette_step_frame_at",
        "roulette_touch",
        "roulette_back_key",
        "roulette_pause",
        "roulette_resume",
        "roulette_destroy",
        "roulette_dump",
        "roulette_release_text",
    };
    // Native methods are exported under a class prefix joined to the Java method name, so the same
    // name under two prefixes makes two exports.
    for (const char* both : {"volumeOff", "volumeOn"}) {
        names.insert(std::string(ROULETTE_JNI_MAIN_PREFIX_TEXT) + both);
    }
    for (const char* ads :
         {"volumeOff", "volumeOn", "resetviewscale", "resetviewscale1", "failedToLoadBanner",
          "initscale", "initscale1", "initScaleVal", "initStartApp", "rewardAdSuccessCallback",
          "rewardAdFailedCallback", "rewardAdClose", "whenCloseFullAd"}) {
        names.insert(std::string(ROULETTE_JNI_AD_PREFIX_TEXT) + ads);
    }
    return names;
}

TEST(LibraryExports, ExactlyTheEntryTheLoadHookAndTheNativeMethods) {
    // Comparing for equality catches a lost export and a new one alike, so adding an entry point
    // means adding it to intendedExports too.
    EXPECT_EQ(exportedNames(ROULETTE_JNI_LIBRARY), intendedExports());
}

} // namespace
} // namespace jnitest
