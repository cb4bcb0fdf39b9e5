// A whole file read at once into a block mapped for it: a world save of
// tens of megabytes is read without a zero-filled string first, and the
// block's pages are all mapped in one go rather than by one fault each.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

class VueFichier {
public:
    // Empty (Ouverte() false) when the file cannot be opened or read, is
    // not a regular file, or no block can be had for it. What is read is a
    // copy: the file may change or go while its text is looked at.
    explicit VueFichier(const std::filesystem::path& Chemin);
    ~VueFichier();
    VueFichier(const VueFichier&) = delete;
    VueFichier& operator=(const VueFichier&) = delete;

    bool Ouverte() const { return ouverte_; }
    // The file's bytes, a UTF-8 byte order mark left out.
    std::string_view Texte() const;

private:
    char* bloc_ = nullptr;
    std::size_t capacite_ = 0, lus_ = 0;
    bool ouverte_ = false;
};
