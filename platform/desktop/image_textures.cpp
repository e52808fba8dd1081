/*
 * Turns image files into SDL textures and keeps them by name, so that each file is normally read
 * once. Textures are made either on demand by texture() or ahead of drawing by preload(), which
 * decodes on several threads but creates the textures on the calling thread. Clear texels are
 * given their neighbours' colour before a texture is made from them, so that smooth scaling leaves
 * no dark edges. Failed images are stored as null, which stops repeated attempts. The caches own
 * what they return, so those pointers end with clear().
 */
#include "platform/desktop/image_textures.h"

#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cmath>
#include <future>
#include <optional>
#include <vector>

#include "engine/scene/texture_cache.h"
#include "engine/system/log.h"

namespace desktop {
namespace {

constexpr int kSoftDotPixels = 64;

// A white disc whose alpha falls off as the square of the distance left to the rim. Clear pixels
// are white too, so smooth sampling does not darken the edge.
SurfacePtr makeSoftDot() {
    SurfacePtr dot(SDL_CreateRGBSurfaceWithFormat(0, kSoftDotPixels, kSoftDotPixels, 32,
                                                  SDL_PIXELFORMAT_ARGB8888));
    if (!dot) {
        return nullptr;
    }
    const float radius = kSoftDotPixels / 2.0f;
    for (int y = 0; y < kSoftDotPixels; ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dot->pixels) + y * dot->pitch);
        for (int x = 0; x < kSoftDotPixels; ++x) {
            // Distances are taken from pixel centres, in units of the radius: at x = 48, y = 32
            // the distance is about 0.516, the falloff 0.484 and the alpha 0.484² × 255, rounded
            // to 60. The corners lie beyond 1 and are clamped to zero.
            const float dx = (x + 0.5f - radius) / radius, dy = (y + 0.5f - radius) / radius;
            const float falloff = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            const auto alpha = static_cast<uint32_t>(std::lround(falloff * falloff * 255));
            row[x] = (alpha << 24) | 0x00ffffffu;
        }
    }
    return dot;
}

// Each clear texel takes the colour of its part-covered neighbours, weighted by their alpha. A
// picture shown larger or smaller is sampled smoothly between texels with straight alpha: a
// clear texel's colour (black, as the art is saved) would otherwise darken a soft edge, where
// the phone's renderer, with premultiplied alpha, blends in only the covered colour. The
// picture keeps its format: SDL blends some formats more exactly than others.
void bleedIntoClearTexels(SDL_Surface& picture) {
    const SDL_PixelFormat& format = *picture.format;
    // The code below reads whole 32-bit texels and weighs them by alpha, so other formats are left
    // as they are.
    if (format.BytesPerPixel != 4 || format.Amask == 0) {
        return;
    }
    const int shifts[3] = {format.Rshift, format.Gshift, format.Bshift};
    const auto* pixels = static_cast<const uint8_t*>(picture.pixels);
    const std::vector<uint8_t> original(pixels,
                                        pixels + static_cast<size_t>(picture.pitch) * picture.h);
    auto at = [&](int x, int y) {
        return reinterpret_cast<const uint32_t*>(original.data() + y * picture.pitch)[x];
    };
    auto alphaOf = [&](uint32_t texel) { return (texel & format.Amask) >> format.Ashift; };
    for (int y = 0; y < picture.h; ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(picture.pixels) + y * picture.pitch);
        for (int x = 0; x < picture.w; ++x) {
            if (alphaOf(at(x, y)) != 0) {
                continue;
            }
            uint32_t weight = 0, sums[3] = {0, 0, 0};
            // The window is cut off at the picture's borders, so a corner texel looks at four
            // texels instead of nine. The clear texel itself has alpha 0 and adds nothing.
            for (int ny = std::max(0, y - 1); ny <= std::min(picture.h - 1, y + 1); ++ny) {
                for (int nx = std::max(0, x - 1); nx <= std::min(picture.w - 1, x + 1); ++nx) {
                    const uint32_t texel = at(nx, ny);
                    const uint32_t alpha = alphaOf(texel);
                    weight += alpha;
                    for (int c = 0; c < 3; ++c) {
                        sums[c] += ((texel >> shifts[c]) & 0xff) * alpha;
                    }
                }
            }
            // With no covered neighbour there is no colour to take, and the division below would
            // be by zero.
            if (weight == 0) {
                continue;
            }
            uint32_t coloured = 0;
            for (int c = 0; c < 3; ++c) {
                // The weighted mean, rounded: red 200 at alpha 255 beside red 100 at alpha 85
                // gives (59500 + 170) / 340 = 175. No alpha bits are set, so the texel stays
                // clear.
                coloured |= ((sums[c] + weight / 2) / weight) << shifts[c];
            }
            row[x] = coloured;
        }
    }
}

// A decoded picture with its clear texels coloured (see above).
SurfacePtr withColouredClearTexels(SurfacePtr decoded) {
    // A surface that must be locked has no directly readable pixels, so it passes through
    // unchanged, as does a null from a failed load.
    if (decoded && !SDL_MUSTLOCK(decoded.get())) {
        bleedIntoClearTexels(*decoded);
    }
    return decoded;
}

// An image file's pixels, in the format its texture will have where that takes a conversion:
// SDL would otherwise convert a picture without alpha (RGB24, as a PNG without alpha decodes) to
// the renderer's RGB888 when the texture is made, on the drawing thread, with the same
// converter. Pictures with alpha decode to a format the renderer takes as it is.
SurfacePtr decodeForTexture(const std::filesystem::path& path) {
    SurfacePtr decoded = withColouredClearTexels(SurfacePtr(IMG_Load(path.c_str())));
    // A picture with a colour key is left as decoded, because RGB888 has no alpha to hold its
    // transparent pixels. If the conversion fails, the decoded picture is used as well.
    if (decoded && decoded->format->format == SDL_PIXELFORMAT_RGB24 &&
        !SDL_HasColorKey(decoded.get())) {
        if (SurfacePtr converted{
                SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGB888, 0)}) {
            return converted;
        }
    }
    return decoded;
}

} // namespace

// Undoes premultiplied alpha by dividing each colour by its alpha. Returns null for an empty
// picture or when SDL cannot create the surface.
SurfacePtr straightAlphaSurface(const engine::RgbaImage& picture) {
    if (picture.empty()) {
        return nullptr;
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32,
                                                      SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        return nullptr;
    }
    for (int y = 0; y < picture.height; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* in = picture.pixel(x, y);
            uint8_t* out = row + x * 4;
            const unsigned alpha = in[3];
            for (int c = 0; c < 3; ++c) {
                // Colour 100 at alpha 128 gives (25500 + 64) / 128 = 199. A colour above its alpha
                // would pass 255 and is capped. Clear pixels have no colour to recover, so they
                // start black and take their neighbours' colour below.
                out[c] =
                    alpha == 0
                        ? 0
                        : static_cast<uint8_t>(std::min(255u, (in[c] * 255u + alpha / 2) / alpha));
            }
            out[3] = static_cast<uint8_t>(alpha);
        }
    }
    bleedIntoClearTexels(*surface);
    return surface;
}

// Blending is switched on for pictures without alpha too, so a texture's blend mode does not
// depend on its file's format.
TexturePtr textureFromSurface(SDL_Renderer& renderer, SDL_Surface& surface) {
    TexturePtr texture(SDL_CreateTextureFromSurface(&renderer, &surface));
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    return texture;
}

TexturePtr loadTexture(SDL_Renderer& renderer, const char* path) {
    SurfacePtr surface = withColouredClearTexels(SurfacePtr(IMG_Load(path)));
    if (!surface) {
        engine::logWarning("cannot read the image %s: %s", path, IMG_GetError());
        return nullptr;
    }
    return textureFromSurface(renderer, *surface);
}

ImageTextures::ImageTextures(SDL_Renderer& renderer, engine::TextureCache& images)
    : renderer_(renderer), images_(images) {}

SDL_Texture* ImageTextures::texture(std::string_view name) {
    if (const auto found = textures_.find(name); found != textures_.end()) {
        return found->second.get();
    }
    TexturePtr loaded;
    // An empty name skips the lookup and is stored as null like a missing image.
    if (const auto info = name.empty() ? std::nullopt : images_.find(name)) {
        loaded = loadTexture(renderer_, info->path.c_str());
    }
    SDL_Texture* raw = loaded.get();
    textures_.emplace(std::string(name),
                      std::move(loaded)); // a missing image stays null, not asked again
    return raw;
}

void ImageTextures::preload(const engine::DrawList& list) {
    struct Pending {
        std::string name;
        std::filesystem::path path;
        std::future<SurfacePtr> decoded;
    };
    std::vector<Pending> pending;
    for (const engine::DrawCommand& command : list.commands) {
        // Skips commands without an image, images already stored (failed ones included) and
        // repeats within this list: a, b, a leaves two to decode.
        if (command.image.empty() || textures_.contains(command.image) ||
            std::any_of(pending.begin(), pending.end(),
                        [&](const Pending& p) { return p.name == command.image; })) {
            continue;
        }
        const auto info = images_.find(command.image); // on this thread: it reports a miss
        if (!info) {
            textures_.emplace(std::string(command.image), nullptr);
            continue;
        }
        pending.push_back({std::string(command.image), info->path, {}});
    }
    if (pending.size() < 2) {
        return; // one image: read where it is drawn
    }
    IMG_Init(IMG_INIT_PNG); // the decoder is set up before the threads use it
    // The async policy starts each decode at once; the default policy could put it off until
    // get(). Each task owns a copy of its path.
    for (Pending& image : pending) {
        image.decoded =
            std::async(std::launch::async, [path = image.path] { return decodeForTexture(path); });
    }
    // Textures are made here because SDL's renderer is not meant for use from several threads.
    // get() waits in list order, while later images go on decoding.
    for (Pending& image : pending) {
        SurfacePtr surface = image.decoded.get();
        TexturePtr texture;
        if (surface) {
            texture = textureFromSurface(renderer_, *surface);
        } else {
            engine::logWarning("cannot read the image %s", image.path.c_str());
        }
        // A failed image is stored as a null texture, so texture() will not read the file again.
        textures_.emplace(std::move(image.name), std::move(texture));
    }
}

// The image's pixels in memory as ARGB8888, kept apart from its texture and without the colouring
// of clear texels. A failure is stored as null and not logged here.
const SDL_Surface* ImageTextures::pixels(std::string_view name) {
    if (const auto found = pixels_.find(name); found != pixels_.end()) {
        return found->second.get();
    }
    SurfacePtr argb;
    if (const auto info = name.empty() ? std::nullopt : images_.find(name)) {
        if (SurfacePtr loaded{IMG_Load(info->path.c_str())}) {
            argb.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        }
    }
    const SDL_Surface* raw = argb.get();
    pixels_.emplace(std::string(name), std::move(argb));
    return raw;
}

// A copy of the image with its colours multiplied by scale / 255. Only the latest copy is kept:
// asking for another name or scale destroys the texture returned before.
SDL_Texture* ImageTextures::scaledCopy(std::string_view name, uint8_t scale) {
    if (scaled_ && scaledName_ == name && scaledBy_ == scale) {
        return scaled_.get();
    }
    scaled_.reset();
    const SDL_Surface* source = pixels(name);
    if (source == nullptr) {
        return nullptr;
    }
    // RGB888 still takes four bytes per pixel, so rows can be read as 32-bit values, but the
    // source's alpha is dropped.
    SurfacePtr copy(
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(source), SDL_PIXELFORMAT_RGB888, 0));
    if (!copy) {
        return nullptr;
    }
    for (int y = 0; y < copy->h; ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(copy->pixels) + y * copy->pitch);
        for (int x = 0; x < copy->w; ++x) {
            const uint32_t p = row[x];
            // Each channel is rounded down: 200 at scale 128 becomes 25600 / 255 = 100, and scale
            // 255 changes nothing.
            row[x] = ((((p >> 16) & 0xff) * scale / 255) << 16) |
                     ((((p >> 8) & 0xff) * scale / 255) << 8) | ((p & 0xff) * scale / 255);
        }
    }
    scaled_.reset(SDL_CreateTextureFromSurface(&renderer_, copy.get()));
    scaledName_ = std::string(name);
    scaledBy_ = scale;
    return scaled_.get();
}

// The next request for an image reads its file again, so this also forgets earlier failures.
void ImageTextures::clear() {
    textures_.clear();
    pixels_.clear();
    scaled_.reset();
    scaledName_.clear();
    softDot_.reset();
}

// Made on first use; if that fails, nothing is stored and the next call tries again.
SDL_Texture* ImageTextures::softDot() {
    if (!softDot_) {
        if (SurfacePtr dot = makeSoftDot()) {
            softDot_ = textureFromSurface(renderer_, *dot);
        }
    }
    return softDot_.get();
}

} // namespace desktop
