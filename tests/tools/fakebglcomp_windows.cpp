// Stands in for the scenery compiler under the batch file: compiles NAME.xml of the folder it runs
// in to NAME.bgl (a copy) and says so on standard output, or prints an error for an input that
// holds "FAIL".
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const std::filesystem::path input = argv[1];
    std::ifstream in(input, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() || content.find("FAIL") != std::string::npos) {
        std::cout << "ERROR: cannot compile " << input.string() << "\n";
        return 1;
    }
    std::ofstream(std::filesystem::path(input).replace_extension(".bgl"), std::ios::binary) << content;
    std::cout << "Compiled " << input.string() << "\n";
    return 0;
}
