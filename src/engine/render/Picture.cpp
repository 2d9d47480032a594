#include "engine/render/Picture.h"

#include <png.h>
#include <stb_image_write.h>

#include <bit>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

/// Reads a PNG file row by row, so that a large page is never in memory whole.
class PngReader {
public:
    explicit PngReader(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {}
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() {
        png_destroy_read_struct(&png_, &info_, nullptr);
        if (file_) std::fclose(file_);
    }

    // libpng reports an error by jumping back to the last `setjmp`.
    bool ReadHeader() {
        if (!file_ || !info_) return false;
        if (setjmp(png_jmpbuf(png_))) return false;
        png_init_io(png_, file_);
        png_read_info(png_, info_);
        png_set_add_alpha(png_, UINT8_MAX, PNG_FILLER_AFTER);
        png_read_update_info(png_, info_);
        return png_get_rowbytes(png_, info_) == static_cast<size_t>(width()) * Picture::channels;
    }
    bool ReadRow(std::uint8_t* row) {
        if (setjmp(png_jmpbuf(png_))) return false;
        png_read_row(png_, row, nullptr);
        return true;
    }

    int width() const { return static_cast<int>(png_get_image_width(png_, info_)); }
    int height() const { return static_cast<int>(png_get_image_height(png_, info_)); }

private:
    std::FILE* file_;
    png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info_ = png_create_info_struct(png_);
};

}  // namespace

Picture Picture::LoadPage(const std::string& file, int reduction) {
    PngReader reader(file);
    if (!reader.ReadHeader()) return {};
    const int shift = std::countr_zero(static_cast<unsigned>(reduction));
    Picture page{(reader.width() + reduction - 1) >> shift, (reader.height() + reduction - 1) >> shift};
    page.bytes.resize(static_cast<size_t>(page.width) * page.height * channels);

    std::vector<std::uint8_t> row(static_cast<size_t>(reader.width()) * channels);
    std::vector<unsigned> sums(static_cast<size_t>(page.width) * channels);
    for (int y = 0; y < reader.height(); ++y) {
        if (!reader.ReadRow(row.data())) return {};
        for (size_t x = 0; x < row.size() / channels; ++x) {
            const std::uint8_t* pixel = &row[x * channels];
            const unsigned alpha = pixel[3];
            if (alpha == 0) continue;
            unsigned* sum = &sums[(x >> shift) * channels];
            for (int channel = 0; channel < 3; ++channel) sum[channel] += pixel[channel] * alpha;
            sum[3] += UINT8_MAX * alpha;
        }
        if ((y + 1) % reduction != 0 && y + 1 < reader.height()) continue;
        std::uint8_t* out = &page.bytes[(y >> shift) * sums.size()];
        for (unsigned& sum : sums) *out++ = ((std::exchange(sum, 0) >> 2 * shift) + UINT8_MAX / 2) / UINT8_MAX;
    }
    return page;
}

Color Picture::At(int x, int y) const {
    const auto channel = [&](int index) {
        return static_cast<float>(bytes.at((y * width + x) * channels + index)) / 255;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Picture::SavePng(const std::string& file) const {
    constexpr int differenceFromLeft = 1;  // Trying every filter on every row takes twice as long.
    stbi_write_force_png_filter = differenceFromLeft;
    if (stbi_write_png(file.c_str(), width, height, channels, bytes.data(), width * channels) == 0)
        throw std::runtime_error("cannot write " + file);
}

}  // namespace engine
