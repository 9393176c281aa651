// Writes every small good and bad case as a file into the folder given, to
// seed the fuzz target.
#include "metafile_cases.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    // Exactly one argument is needed, the target folder; anything else prints the usage and exits
    // with 2.
    if (argc != 2) {
        std::cerr << "usage: metafile_corpus <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Must come before the first write, since an ofstream does not create missing folders. A
    // folder that already exists is fine.
    std::filesystem::create_directories(folder);
    auto write = [&](const std::string& name, const nazwij::test::TBytes& bytes) {
        std::ofstream file(folder / (name + ".wmf"), std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(file);
    };
    int written = 0;
    for (const auto& good : nazwij::test::GoodCases())
        written += write("good-" + good.Name, good.Build());
    // The size is tested before Build is called, so larger cases are not even built.
    for (const auto& bad : nazwij::test::BadCases())
        if (bad.Size == nazwij::test::TCaseSize::Small)
            written += write("bad-" + bad.Name, bad.Build());
    std::cout << written << " files written to " << folder.string() << "\n";
    return 0;
}
