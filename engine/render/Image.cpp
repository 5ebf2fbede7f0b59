#include "engine/render/Image.h"

#include <SDL_image.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <span>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view jpegSignature = "\xff\xd8";
constexpr int jpegQuality = 92;

uint32_t bigEndian(std::string_view bytes, size_t start, size_t count) {
    uint32_t number = 0;
    for (unsigned char byte : bytes.substr(start, count))
        number = number << 8 | byte;
    return number;
}

/// Whether each chunk up to the first of the pixels lies whole within the file. libpng would reserve as much as one
/// claims, and zero it, before it found the file too short.
bool holdsItsChunks(std::string_view bytes) {
    constexpr size_t headAndTail = 12;
    for (size_t at = pngSignature.size(); bytes.size() - at >= headAndTail;) {
        if (bytes.substr(at + 4, 4) == "IDAT")
            return true;
        const size_t length = bigEndian(bytes, at, 4);
        if (length > bytes.size() - at - headAndTail)
            return false;
        at += headAndTail + length;
    }
    return false;
}

std::optional<Vec2> measurePng(std::string_view bytes) {
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR" || bytes.rfind("IEND") == bytes.npos ||
        !holdsItsChunks(bytes))
        return std::nullopt;
    return Vec2{float(bigEndian(bytes, 16, 4)), float(bigEndian(bytes, 20, 4))};
}

std::optional<Vec2> measureJpeg(std::string_view bytes) {
    for (size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xff'; at += 2 + bigEndian(bytes, at + 2, 2)) {
        const uint32_t marker = bigEndian(bytes, at + 1, 1);
        if (marker >= 0xc0 && marker <= 0xc2)
            return Vec2{float(bigEndian(bytes, at + 7, 2)), float(bigEndian(bytes, at + 5, 2))};
        // Only tables, comments and metadata may come first, or the decoder could find another size than we do.
        if (marker != 0xc4 && marker != 0xdb && marker != 0xdd && marker != 0xfe && marker >> 4 != 0xe)
            break;
    }
    return std::nullopt;
}

std::span<uint32_t> row(const SDL_Surface& surface, int y) {
    return {static_cast<uint32_t*>(surface.pixels) + y * surface.pitch / 4, size_t(surface.w)};
}

bool everyPixel(const SDL_Surface& surface, auto test) {
    for (int y = 0; y < surface.h; ++y)
        if (!std::ranges::all_of(row(surface, y), test))
            return false;
    return true;
}

/// Holds every pixel that is not transparent, and a margin for filtering to spread into.
SDL_Rect inkedBox(const SDL_Surface& surface) {
    constexpr int margin = 4;
    const auto hasInk = [](uint32_t pixel) { return pixel != 0; };
    SDL_Rect box{};
    for (int y = 0; y < surface.h; ++y) {
        const std::span<uint32_t> line = row(surface, y);
        const int left = std::find_if(line.begin(), line.end(), hasInk) - line.begin();
        const int right = line.rend() - std::find_if(line.rbegin(), line.rend(), hasInk);
        const SDL_Rect ink{left, y, right - left, 1};
        SDL_UnionRect(&box, &ink, &box);
    }
    const SDL_Rect widened{box.x - margin, box.y - margin, box.w + 2 * margin, box.h + 2 * margin};
    SDL_IntersectRect(&widened, &surface.clip_rect, &box);
    return box;
}

void unpremultiply(std::span<uint32_t> pixels) {
    for (uint32_t& pixel : pixels) {
        const uint32_t alpha = pixel >> 24;
        const auto channel = [&](int shift) { return std::min((pixel >> shift & 255) * 255 / alpha, 255u) << shift; };
        if (alpha != 0 && alpha != 255)
            pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
}

/// Where the pixels along one side of a shrunk picture come from: the source pixels that each covers, and how much of
/// each, as shares of the whole.
struct Footprint {
    int first = 0;
    std::vector<float> shares;
};

std::vector<Footprint> footprints(int from, int to) {
    const double step = double(from) / to;
    std::vector<Footprint> all(to);
    for (int cell = 0; cell < to; ++cell) {
        const double start = cell * step;
        const double end = start + step;
        all[cell].first = int(start);
        for (int source = all[cell].first; source < end && source < from; ++source)
            all[cell].shares.push_back(float((std::min(end, source + 1.0) - std::max(start, double(source))) / step));
    }
    return all;
}

/// Adds one row of the source, shrunk to the width of the result, to `sum`, each of its channels weighed by `share`.
void addRow(std::span<const uint32_t> source, const std::vector<Footprint>& columns, float share,
            std::vector<float>& sum) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(source.data());
    for (size_t cell = 0; cell < columns.size(); ++cell)
        for (size_t part = 0; part < columns[cell].shares.size(); ++part)
            for (size_t channel = 0; channel < 4; ++channel)
                sum[cell * 4 + channel] +=
                    share * columns[cell].shares[part] * bytes[(columns[cell].first + part) * 4 + channel];
}

/// Makes `bytes` `size` long, or else says that the memory cannot be had: thrown, that would pass through the C library
/// that asked for it.
bool grow(std::string& bytes, size_t size) {
    try {
        bytes.resize(size);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

/// libpng reports an error by jumping out of it; its warnings are of nothing that the picture would show.
png_structp startPng(bool isRead) {
    const auto fail = [](png_structp png, png_const_charp) { png_longjmp(png, 1); };
    const auto ignore = [](png_structp, png_const_charp) {};
    return isRead ? png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore)
                  : png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore);
}

/// Into four bytes a pixel, row by row so as to look at `stop` between any two, and with the colours of libpng's
/// simplified reading: each kind widened to 8-bit RGBA, and a file that states no gamma taken to be sRGB, or linear if
/// it has 16 bits a channel. (That reading, in one call, mixes up the rows of an interlaced file of 16 bits a
/// channel.) libpng fails by jumping out, which this turns into false.
bool readPng(png_structp png, png_infop info, std::string_view& rest, const std::stop_token& stop,
             std::optional<Image>& image) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, &rest, [](png_structp png, png_bytep into, size_t count) {
        auto& left = *static_cast<std::string_view*>(png_get_io_ptr(png));
        if (count > left.size())
            png_error(png, "The file ends early");
        std::memcpy(into, left.data(), count);
        left.remove_prefix(count);
    });
    png_set_benign_errors(png, 1);
    // What nothing below makes use of is passed over unread: texts, above all, which may each inflate to megabytes
    // and would all be kept.
    static constexpr png_byte unused[] =
        "bKGD\0eXIf\0hIST\0iTXt\0oFFs\0pCAL\0pHYs\0sBIT\0sCAL\0sPLT\0sTER\0tEXt\0tIME\0zTXt";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, unused, sizeof unused / 5);
    png_read_info(png, info);
    const int type = png_get_color_type(png, info);
    const bool isDeep = png_get_bit_depth(png, info) == 16;
    png_set_expand(png);
    if (!(type & PNG_COLOR_MASK_COLOR))
        png_set_gray_to_rgb(png);
    // The gamma of the file, where it states none.
    png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, isDeep ? PNG_GAMMA_LINEAR : PNG_DEFAULT_sRGB);
    if (isDeep)
        png_set_scale_16(png);
    if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
    // The gamma of what it decodes to.
    png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    image = Image::blank(Vec2{float(png_get_image_width(png, info)), float(png_get_image_height(png, info))});
    if (!image)
        return false;
    // An interlaced file goes over the whole picture once a pass, filling in more of each row every time.
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < image->surface().h; ++y) {
            if (stop.stop_requested())
                return false;
            png_read_row(png, reinterpret_cast<png_bytep>(row(image->surface(), y).data()), nullptr);
        }
    return true;
}

/// Straight 8-bit RGBA, row by row so as to look at `stop` between any two; libpng fails by jumping out, which this
/// turns into false.
bool writePng(png_structp png, png_infop info, const SDL_Surface& picture, const std::stop_token& stop,
              std::string& bytes, std::vector<uint32_t>& line) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(
        png, &bytes,
        [](png_structp png, png_bytep data, size_t count) {
            auto& written = *static_cast<std::string*>(png_get_io_ptr(png));
            const size_t end = written.size();
            if (!grow(written, end + count))
                png_error(png, "Out of memory");
            std::memcpy(written.data() + end, data, count);
        },
        nullptr);
    png_set_IHDR(png, info, picture.w, picture.h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < picture.h; ++y) {
        if (stop.stop_requested())
            return false;
        std::ranges::copy(row(picture, y), line.begin());
        unpremultiply(line);
        png_write_row(png, reinterpret_cast<png_const_bytep>(line.data()));
    }
    png_write_end(png, info);
    return true;
}

/// Ends a decoding by jumping out: on an error, on damage that libjpeg only warns of, on more scans than a picture
/// needs, and once the decoding is to stop.
struct JpegGuard : jpeg_error_mgr {
    explicit JpegGuard(std::stop_token stop);

    std::jmp_buf jump;
    std::stop_token stop;
    jpeg_progress_mgr progress{};
};

JpegGuard::JpegGuard(std::stop_token stop) : jpeg_error_mgr(), stop(std::move(stop)) {
    jpeg_std_error(this);
    error_exit = [](j_common_ptr file) { std::longjmp(static_cast<JpegGuard*>(file->err)->jump, 1); };
    // libjpeg only warns of a file that ends early or whose data is corrupt, and decodes it with grey in place of what
    // is missing.
    emit_message = [](j_common_ptr file, int level) {
        if (level < 0)
            file->err->error_exit(file);
    };
    // Called again and again as the file is read and decoded.
    progress.progress_monitor = [](j_common_ptr file) {
        const auto& guard = *static_cast<JpegGuard*>(file->err);
        if (reinterpret_cast<j_decompress_ptr>(file)->input_scan_number > Image::mostJpegScans ||
            guard.stop.stop_requested())
            file->err->error_exit(file);
    };
}

/// Scales by eighths as it decodes, to the smallest size that is still at least `largest`; libjpeg fails by jumping
/// out, which this turns into false.
bool readJpeg(jpeg_decompress_struct& file, JpegGuard& guard, std::string_view bytes, Vec2 largest,
              std::optional<Image>& image) {
    if (setjmp(guard.jump))
        return false;
    jpeg_create_decompress(&file);
    file.progress = &guard.progress;
    jpeg_mem_src(&file, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&file, true);
    file.out_color_space = file.num_components == 4 ? JCS_CMYK : JCS_EXT_RGBA;
    const auto covers = [&](unsigned eighths) {
        return std::ceil(file.image_width * eighths / 8.0) >= largest.x &&
               std::ceil(file.image_height * eighths / 8.0) >= largest.y;
    };
    file.scale_denom = 8;
    for (file.scale_num = 1; file.scale_num < 8 && !covers(file.scale_num);)
        ++file.scale_num;
    jpeg_start_decompress(&file);
    image = Image::blank(Vec2{float(file.output_width), float(file.output_height)});
    if (!image)
        return false;
    while (file.output_scanline < file.output_height) {
        auto* line =
            static_cast<unsigned char*>(image->surface().pixels) + file.output_scanline * image->surface().pitch;
        jpeg_read_scanlines(&file, &line, 1);
    }
    jpeg_finish_decompress(&file);
    // What libjpeg reads from a four-channel file is inverted CMYK.
    if (file.out_color_space == JCS_CMYK)
        for (int y = 0; y < image->surface().h; ++y)
            for (uint32_t& pixel : row(image->surface(), y)) {
                const auto ink = [&](int shift) { return (pixel >> shift & 255) * (pixel >> 24) / 255 << shift; };
                pixel = 0xff000000 | ink(16) | ink(8) | ink(0);
            }
    return true;
}

/// SDL_image would start its codecs on first use, which is not safe on several threads at once.
void startCodecs() {
    static std::once_flag started;
    std::call_once(started, IMG_Init, IMG_INIT_JPG);
}

} // namespace

/// libpng writes every kind of PNG straight into four bytes a pixel. Through SDL_image, a picture without alpha would
/// first be decoded to three, and for a moment take both; with a scene's backgrounds decoded at once, that is
/// megabytes.
std::optional<Image> Image::decodePng(std::string_view bytes, const std::stop_token& stop) {
    png_structp png = startPng(true);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::optional<Image> image;
    if (!info || !readPng(png, info, bytes, stop, image))
        image.reset();
    png_destroy_read_struct(&png, &info, nullptr);
    if (image)
        image->premultiply();
    return image;
}

std::optional<Image> Image::decodeJpeg(std::string_view bytes, Vec2 largest, const std::stop_token& stop) {
    jpeg_decompress_struct file{};
    JpegGuard guard(stop);
    file.err = &guard;
    std::optional<Image> image;
    if (!readJpeg(file, guard, bytes, largest, image))
        image.reset();
    jpeg_destroy_decompress(&file);
    if (image)
        image->premultiply();
    return image;
}

std::optional<Image> Image::shrunk(Vec2 largest, const std::stop_token& stop) const {
    std::optional<Image> small = blank(Vec2{std::min(size().x, largest.x), std::min(size().y, largest.y)});
    if (!small)
        return std::nullopt;
    const std::vector<Footprint> columns = footprints(pixels->w, small->pixels->w);
    const std::vector<Footprint> rows = footprints(pixels->h, small->pixels->h);
    std::vector<float> sum(columns.size() * 4);
    for (int y = 0; y < small->pixels->h; ++y) {
        std::ranges::fill(sum, 0.f);
        for (size_t part = 0; part < rows[y].shares.size(); ++part) {
            if (stop.stop_requested())
                return std::nullopt;
            addRow(row(*pixels, rows[y].first + part), columns, rows[y].shares[part], sum);
        }
        std::ranges::transform(sum, reinterpret_cast<uint8_t*>(row(*small->pixels, y).data()),
                               [](float channel) { return uint8_t(std::lround(channel)); });
    }
    small->isOpaque = isOpaque;
    return small;
}

std::optional<Image> Image::blank(Vec2 size) {
    Image image(int(size.x), int(size.y), std::calloc(std::max(size_t(size.x) * size_t(size.y), size_t(1)), 4));
    if (!image.pixels)
        return std::nullopt;
    return image;
}

/// Over pixels that it owns, packed row after row, so that `trim` can shrink them where they are.
Image::Image(int width, int height, void* ownPixels)
    : pixels(ownPixels
                 ? SDL_CreateRGBSurfaceWithFormatFrom(ownPixels, width, height, 32, width * 4, SDL_PIXELFORMAT_ABGR8888)
                 : nullptr,
             freeOwnPixels) {
    if (!pixels)
        std::free(ownPixels);
}

void Image::freeOwnPixels(SDL_Surface* surface) {
    void* const own = surface->pixels;
    SDL_FreeSurface(surface);
    std::free(own);
}

std::optional<Vec2> Image::measure(std::string_view bytes) {
    if (bytes.starts_with(pngSignature))
        return measurePng(bytes);
    return bytes.starts_with(jpegSignature) ? measureJpeg(bytes) : std::nullopt;
}

std::optional<Image> Image::decode(std::string_view bytes, int pixelLimit, Vec2 largest, const std::stop_token& stop) {
    const std::optional<Vec2> size = measure(bytes);
    if (!size || size->x * size->y > pixelLimit || std::max(size->x, size->y) > longestSide)
        return std::nullopt;
    const auto side = [](float wanted, float whole) { return std::min(std::max(std::ceil(wanted), 1.f), whole); };
    const Vec2 kept{side(largest.x, size->x), side(largest.y, size->y)};
    std::optional<Image> image =
        bytes.starts_with(pngSignature) ? decodePng(bytes, stop) : decodeJpeg(bytes, kept, stop);
    if (image && image->size() != kept)
        image = image->shrunk(kept, stop);
    return image;
}

std::optional<Image> Image::convert(SDL_Surface* straight) {
    if (!straight)
        return std::nullopt;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> given(straight, SDL_FreeSurface);
    std::optional<Image> image = blank(Vec2{float(straight->w), float(straight->h)});
    if (!image ||
        SDL_ConvertPixels(straight->w, straight->h, straight->format->format, straight->pixels, straight->pitch,
                          SDL_PIXELFORMAT_ABGR8888, image->pixels->pixels, image->pixels->pitch) != 0)
        return std::nullopt;
    image->premultiply();
    return image;
}

void Image::premultiply() {
    const SDL_Surface& it = surface();
    isOpaque = everyPixel(it, [](uint32_t pixel) { return pixel >> 24 == 255; });
    // SDL insists on ARGB, but treats the three colours alike.
    if (constexpr Uint32 alike = SDL_PIXELFORMAT_ARGB8888; !isOpaque)
        SDL_PremultiplyAlpha(it.w, it.h, alike, it.pixels, it.pitch, alike, it.pixels, it.pitch);
}

void Image::trim() {
    const uint32_t first = row(*pixels, 0).front();
    const bool isFlat = everyPixel(*pixels, [first](uint32_t pixel) { return pixel == first; });
    const SDL_Rect box = isFlat ? SDL_Rect{0, 0, 1, 1} : inkedBox(*pixels);
    const Vec2 boxSize{float(box.w), float(box.h)};
    if (boxSize == size())
        return;
    if (const Vec2 lowerLeft{float(box.x), size().y - box.y - box.h}; !isFlat)
        covers = {lowerLeft / size(), (lowerLeft + boxSize) / size()};
    // The kept rows move up in place, and what is left after them goes back to the system, so that the picture is
    // never held twice.
    auto* const start = static_cast<uint32_t*>(pixels->pixels);
    for (int y = 0; y < box.h; ++y)
        std::memmove(start + y * box.w, row(*pixels, box.y + y).subspan(box.x).data(), size_t(box.w) * 4);
    SDL_Surface* const whole = pixels.release();
    void* const packed = std::realloc(start, size_t(box.w) * box.h * 4);
    SDL_FreeSurface(whole);
    pixels = std::move(Image(box.w, box.h, packed ? packed : start).pixels);
}

Vec2 Image::size() const {
    return {float(pixels->w), float(pixels->h)};
}

std::string Image::encode(ImageFormat format, const std::stop_token& stop) const {
    std::string bytes;
    if (format == ImageFormat::Png) {
        png_structp png = startPng(false);
        png_infop info = png ? png_create_info_struct(png) : nullptr;
        std::vector<uint32_t> line(pixels->w);
        if (!info || !writePng(png, info, *pixels, stop, bytes, line))
            bytes.clear();
        png_destroy_write_struct(&png, &info);
        return bytes;
    }
    std::optional<Image> straight = blank(size());
    // Room for the largest file that JPEG can make of the picture, of which only what is written is kept.
    const size_t room = size_t(pixels->h) * pixels->pitch * 2 + 4096;
    const std::unique_ptr<char, decltype(&std::free)> written(static_cast<char*>(std::malloc(room)), std::free);
    if (!straight || !written)
        return {};
    std::memcpy(straight->pixels->pixels, pixels->pixels, size_t(pixels->pitch) * pixels->h);
    for (int y = 0; y < pixels->h; ++y)
        unpremultiply(row(straight->surface(), y));
    startCodecs();
    SDL_RWops* out = SDL_RWFromMem(written.get(), room);
    if (IMG_SaveJPG_RW(&straight->surface(), out, false, jpegQuality) == 0 && !stop.stop_requested())
        bytes.assign(written.get(), SDL_RWtell(out));
    SDL_RWclose(out);
    return bytes;
}

} // namespace engine
