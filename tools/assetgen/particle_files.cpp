/*
 * Turns a fixed table of named particle bursts into property list files. A file name selects a
 * Burst, describe writes its fields as key and value pairs through PlistText, and
 * writeParticleFile stores the text. An unknown name gives empty text, which the writer treats as
 * failure.
 */
#include "tools/assetgen/particle_files.h"

#include "tools/assetgen/plist_text.h"

#include <array>
#include <map>

namespace assetgen {
namespace {

// The constants below fill this struct by position, so inserting or reordering a field silently
// shifts the values after it unless all of them are changed together.
struct Burst {
    int maxParticles;
    // Must not be zero, since describe divides by it to get the emission rate.
    double duration;
    double lifespan;
    double lifespanVariance;
    // The bursts that go all round pair 90 with a variance of 180; the fountain narrows the
    // variance to 40.
    double angle;
    double angleVariance;
    double speed;
    double speedVariance;
    // Negative values pull the confetti back down; the stars and twinkles use 0 and so are not
    // pulled.
    double gravityY;
    // One value serves both axes: describe writes it to the x and the y key.
    double sourceVariance;
    double startSize;
    double startSizeVariance;
    double finishSize;
    // Red, green, blue, alpha, in the order in which colour() pairs the entries with key suffixes.
    // The finish colours all have alpha 0, so particles fade out.
    std::array<double, 4> startColour;
    std::array<double, 4> startColourVariance;
    std::array<double, 4> finishColour;
    // Only the end rotation differs between bursts; the start and both variances are constants in
    // describe.
    double rotationEnd;
    bool additive;
};

// Gold confetti flung all round, falling back.
constexpr Burst kGoldConfetti = {120,
                                 0.4,
                                 1.4,
                                 0.4,
                                 90,
                                 180,
                                 320,
                                 120,
                                 -420,
                                 8,
                                 18,
                                 8,
                                 6,
                                 {1.0, 0.84, 0.3, 1.0},
                                 {0.0, 0.15, 0.3, 0.0},
                                 {1.0, 0.5, 0.1, 0.0},
                                 360,
                                 false};
// A fountain of many-coloured confetti.
constexpr Burst kConfettiFountain = {140,
                                     0.35,
                                     1.6,
                                     0.5,
                                     90,
                                     40,
                                     450,
                                     100,
                                     -700,
                                     14,
                                     16,
                                     6,
                                     8,
                                     {0.6, 0.6, 0.6, 1.0},
                                     {0.4, 0.4, 0.4, 0.0},
                                     {0.9, 0.9, 0.9, 0.0},
                                     540,
                                     false};
// A ring of bright stars that fade out.
constexpr Burst kStarRing = {90,
                             0.25,
                             0.9,
                             0.2,
                             90,
                             180,
                             200,
                             40,
                             0,
                             10,
                             24,
                             6,
                             4,
                             {1.0, 1.0, 0.9, 1.0},
                             {0.0, 0.1, 0.2, 0.0},
                             {1.0, 0.75, 0.2, 0.0},
                             180,
                             true};
// Small twinkles round a point.
constexpr Burst kTwinkles = {40,
                             0.6,
                             0.8,
                             0.3,
                             90,
                             180,
                             60,
                             30,
                             0,
                             12,
                             14,
                             6,
                             2,
                             {1.0, 0.95, 0.7, 1.0},
                             {0.0, 0.05, 0.2, 0.0},
                             {1.0, 0.8, 0.3, 0.0},
                             90,
                             true};

// Built on the first call and kept until the program ends, so references and iterators into it
// stay valid between calls. Keys are exact file names, including case.
const std::map<std::string, Burst>& bursts() {
    static const std::map<std::string, Burst> table = {
        {"ToolCompleteParticle.plist", kGoldConfetti},
        {"ToolCompleteParticle1.plist", kConfettiFountain},
        {"successParticles.plist", kStarRing},
        {"sparkel3.plist", kTwinkles},
    };
    return table;
}

// Writes four key and value pairs; the prefix "startColor" gives startColorRed, startColorGreen,
// startColorBlue and startColorAlpha.
void colour(PlistText& p, const char* prefix, const std::array<double, 4>& c) {
    const char* channels[] = {"Red", "Green", "Blue", "Alpha"};
    for (int i = 0; i < 4; ++i) {
        p.key(std::string(prefix) + channels[i]);
        p.real(c[i]);
    }
}

// Each key must be followed at once by its value, because PlistText writes elements in call order
// and does not check the pairing.
std::string describe(const Burst& b) {
    PlistText p;
    p.beginDict();
    p.key("textureFileName");
    p.string("");
    p.key("maxParticles");
    p.integer(b.maxParticles);
    p.key("duration");
    p.real(b.duration);
    p.key("emissionRate");
    // Derived so that the full particle count is emitted over the burst's duration: the gold
    // confetti gives 120 / 0.4 = 300 per second, the twinkles 40 / 0.6, written as 66.6667.
    p.real(b.maxParticles / b.duration);
    p.key("particleLifespan");
    p.real(b.lifespan);
    p.key("particleLifespanVariance");
    p.real(b.lifespanVariance);
    p.key("angle");
    p.real(b.angle);
    p.key("angleVariance");
    p.real(b.angleVariance);
    p.key("speed");
    p.real(b.speed);
    p.key("speedVariance");
    p.real(b.speedVariance);
    p.key("gravityx");
    // Horizontal gravity is zero for all bursts, so only gravityY bends their paths.
    p.real(0);
    p.key("gravityy");
    p.real(b.gravityY);
    p.key("sourcePositionVariancex");
    p.real(b.sourceVariance);
    p.key("sourcePositionVariancey");
    p.real(b.sourceVariance);
    p.key("startParticleSize");
    p.real(b.startSize);
    p.key("startParticleSizeVariance");
    p.real(b.startSizeVariance);
    p.key("finishParticleSize");
    p.real(b.finishSize);
    p.key("finishParticleSizeVariance");
    p.real(0);
    colour(p, "startColor", b.startColour);
    colour(p, "startColorVariance", b.startColourVariance);
    // The finish colour is written without a variance, unlike the start colour.
    colour(p, "finishColor", b.finishColour);
    p.key("rotationStart");
    p.real(0);
    p.key("rotationStartVariance");
    // The same spread is used for the start and end rotation of all bursts, so it is not a Burst
    // field.
    p.real(180);
    p.key("rotationEnd");
    p.real(b.rotationEnd);
    p.key("rotationEndVariance");
    p.real(180);
    p.key("blendAdditive");
    p.boolean(b.additive);
    p.endDict();
    return p.finish();
}

} // namespace

// Both calls to bursts() return the same table, which is what makes comparing the iterator with
// end() valid.
std::string particleFileText(const std::string& name) {
    const auto it = bursts().find(name);
    return it == bursts().end() ? std::string{} : describe(it->second);
}

// The empty check comes before the file is opened, so an unknown name creates no file. During
// writePack, the false result becomes a "cannot write" problem for that name.
bool writeParticleFile(const std::string& name, const std::filesystem::path& file) {
    const std::string text = particleFileText(name);
    return !text.empty() && writeTextFile(file.string(), text);
}

} // namespace assetgen
