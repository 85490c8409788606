/*
 * Gives the fuzz targets one folder per process for the files they must hand over by path. The
 * first call of ScratchFolder builds a static Scratch, which makes the folder and copies the two
 * style files into it; its destructor removes the folder at normal exit. The process id in the
 * name keeps fuzzers running side by side apart.
 */
#include "tests/fuzz/targets/scratch_folder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace kelpo::fuzz {

namespace {

namespace fs = std::filesystem;

// The folder, made with the style files and removed with everything in it at exit.
class Scratch {
public:
    Scratch() : path_(fs::temp_directory_path() / ("kelpo_fuzz_" + std::to_string(::getpid())))
    {
        fs::create_directories(path_);
        for (const char* style : {"LINE_PRN.DEF", "STR_PRN.DEF"})
            fs::copy_file(fs::path(KELPO_SOURCE_DIR) / "data" / style, path_ / style,
                          fs::copy_options::overwrite_existing);
        text_ = path_.string();
    }
    ~Scratch()
    {
        // With an error code remove_all reports failure without throwing, as an exception leaving
        // a destructor would end the process.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::string& text() const { return text_; }

private:
    fs::path path_;
    std::string text_;
};

} // namespace

const std::string& ScratchFolder()
{
    static const Scratch scratch;
    return scratch.text();
}

std::string WriteScratchFile(std::string_view name, std::string_view bytes)
{
    const std::string path = ScratchFolder() + "/" + std::string(name);
    // Truncation drops a longer earlier input of the same name. The stream closes on return, so
    // the reader finds all bytes in the file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

} // namespace kelpo::fuzz
