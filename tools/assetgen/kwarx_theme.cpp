// The background music of the issue: a tune in A minor at 128 beats per minute, in the manner
// of the tracker music of the late nineties. Intro, verse, chorus, verse, chorus, bridge,
// chorus, outro: 56 bars, about 105 seconds. Everything stops before the last bar ends, so
// the loop back to the quiet intro sounds like a new start, not like a cut.
#include "midi_writer.h"
#include "music.h"
#include "theme_harmony.h"
#include "xorshift.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace {

// 192 divides evenly by both 2 and 4, so a sixteenth is 48 ticks, an eighth 96 and a bar 768, and
// note positions stay whole numbers.
constexpr int kTicksPerQuarter = 192;
constexpr uint32_t kSixteenth = kTicksPerQuarter / 4;
constexpr uint32_t kEighth = kTicksPerQuarter / 2;
constexpr uint32_t kBar = 4 * kTicksPerQuarter;
constexpr double kBeatsPerMinute = 128.0;

// Channels count from 0, so 9 is the channel General MIDI reserves for percussion, where the key
// number selects an instrument from Drum instead of a pitch.
enum Channel { kLead = 0, kBass = 1, kPad = 2, kKeys = 3, kDrums = 9 };

// General MIDI programs (counted from 0) and percussion keys.
constexpr int kSquareLead = 80, kSynthBass = 38, kWarmPad = 89, kElectricPiano = 4;
enum Drum {
    kKick = 36,
    kSnare = 38,
    kClap = 39,
    kClosedHat = 42,
    kLowTom = 45,
    kOpenHat = 46,
    kMidTom = 47,
    kCrash = 49,
    kHighTom = 50,
    kRide = 51
};

// Reads a letter A to G and an optional accidental, and reports through `used` how many characters
// that took, so callers know where the octave digit or the chord suffix begins. The first letter
// indexes the table directly and must be a capital in that range. Adding 12 before the remainder
// keeps "Cb" from going negative: 0 - 1 + 12 gives 11, the same as B.
int pitchClass(std::string_view name, size_t* used) {
    static constexpr int naturals[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    int pc = naturals[name[0] - 'A'];
    *used = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
        pc += name[1] == '#' ? 1 : -1;
        *used = 2;
    }
    return (pc + 12) % 12;
}

// "C#5" -> 73 (middle C is C4 = 60).
int pitch(std::string_view name) {
    size_t used = 0;
    const int pc = pitchClass(name, &used);
    // The octave is a single digit right after the note name. For "C#5", used is 2 and pc is 1, so
    // 12 * (5 + 1) + 1 = 73.
    return 12 * (name[used] - '0' + 1) + pc;
}

struct Chord {
    int root; // pitch class
    bool minor;
    // Pitch classes without octaves, root first, then third and fifth: A minor (root 9) gives 9,
    // 0, 4. Only the third differs between major and minor.
    std::array<int, 3> tones() const {
        return {root, (root + (minor ? 3 : 4)) % 12, (root + 7) % 12};
    }
};

// The views point into `text`, which must outlive the result. Runs of spaces count as one
// separator, so the tunes can set bars apart with double spaces.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos)
            break;
        // For the last word find() returns npos, which min() turns into the end of the text.
        const size_t stop = std::min(text.find(' ', start), text.size());
        out.push_back(text.substr(start, stop - start));
        at = stop;
    }
    return out;
}

// One chord is one bar, so the length of the result sets the section's length. Only an 'm'
// straight after the root makes a chord minor: "Am" becomes {9, true}, "G" becomes {7, false}.
std::vector<Chord> progression(std::string_view text) {
    std::vector<Chord> chords;
    for (std::string_view word : words(text)) {
        size_t used = 0;
        const int root = pitchClass(word, &used);
        chords.push_back({root, word.size() > used && word[used] == 'm'});
    }
    return chords;
}

// The chord's root at or above `low`: a bass that names the chord, not one of its inversions.
int rootFrom(const Chord& chord, int low) {
    // The result lies within low to low + 11. With low 43 (pitch class 7) and root 9 it is 43 + 2
    // = 45; with root 4 the added 12 avoids a negative remainder and gives 43 + 9 = 52.
    return low + (chord.root - low % 12 + 12) % 12;
}

// The chord's tones from `low` upwards: the lowest tone at or above low, then the others.
std::vector<int> voicing(const Chord& chord, int low) {
    // Each tone moves into the octave above low by itself, so the root need not come out lowest
    // and the notes have to be sorted. C major from 55 yields 60, 64, 55, sorted to 55, 60, 64.
    std::vector<int> notes;
    for (int tone : chord.tones())
        notes.push_back(low + (tone - low % 12 + 12) % 12);
    std::sort(notes.begin(), notes.end());
    return notes;
}

enum class Bass { None, Held, Drive, HalfTime };
enum class Arp { None, Eighths, Sixteenths };
enum class Groove { None, Pulse, Verse, Chorus, HalfTime, Final };

// The number of chords decides how many bars a section has, and its melody must fill exactly that
// many.
struct Section {
    std::string_view chords;
    std::string_view melody; // note/eighths, "r" a rest; one bar is 8 eighths
    Bass bass;
    Arp arp;
    Groove groove;
    bool crash; // a cymbal on the section's first beat
    bool fill;  // a snare and tom fill in the second half of its last bar
};

constexpr std::string_view kVerseTune = "E5/2 A4/1 C5/1 E5/2 D5/1 C5/1  F5/3 E5/1 D5/2 C5/2 "
                                        "E5/2 G5/2 E5/1 D5/1 C5/2  D5/4 B4/2 G4/2 "
                                        "E5/2 A4/1 C5/1 E5/2 A5/2  A5/3 G5/1 F5/2 E5/2 "
                                        "G5/3 F5/1 E5/2 C5/2  D5/6 r/2";
constexpr std::string_view kChorusTune = "r/1 C5/1 F5/2 F5/1 G5/1 A5/2  B5/2 A5/1 G5/1 D5/4 "
                                         "r/1 B4/1 E5/2 G5/1 A5/1 B5/2  A5/6 E5/1 G5/1 "
                                         "A5/2 C6/2 A5/1 G5/1 F5/2  G5/2 B5/2 D6/2 B5/2 "
                                         "B5/3 G#5/1 E5/2 D5/2  C5/2 B4/1 C5/1 A4/4";
constexpr std::string_view kBridgeTune =
    "D5/4 F5/2 A5/2  E5/6 C5/2  D5/2 F5/2 A5/2 C6/2  B5/4 G#5/4 "
    "A5/4 F5/2 C5/2  E5/4 G5/2 C6/2  B5/2 A5/2 G5/2 D5/2 "
    "E5/4 G#5/2 B5/2";
constexpr std::string_view kOutroTune = "E5/2 A4/1 C5/1 E5/2 D5/1 C5/1  F5/3 E5/1 D5/2 C5/2 "
                                        "D5/2 B4/2 G4/2 B4/2";

// Played from top to bottom. The Final groove has a cymbal of its own on the first step, so the
// last row leaves `crash` false.
const Section kSong[] = {
    {kThemeHarmony[0], "r/8 r/8", Bass::None, Arp::Eighths, Groove::None, false, false},
    {kThemeHarmony[1], "r/8 r/6 C5/1 D5/1", Bass::Held, Arp::Eighths, Groove::Pulse, false, true},
    {kThemeHarmony[2], kVerseTune, Bass::Drive, Arp::Eighths, Groove::Verse, true, true},
    {kThemeHarmony[3], kChorusTune, Bass::Drive, Arp::Sixteenths, Groove::Chorus, true, true},
    {kThemeHarmony[4], kVerseTune, Bass::Drive, Arp::Eighths, Groove::Verse, true, true},
    {kThemeHarmony[5], kChorusTune, Bass::Drive, Arp::Sixteenths, Groove::Chorus, true, true},
    {kThemeHarmony[6], kBridgeTune, Bass::HalfTime, Arp::Eighths, Groove::HalfTime, true, true},
    {kThemeHarmony[7], kChorusTune, Bass::Drive, Arp::Sixteenths, Groove::Chorus, true, true},
    {kThemeHarmony[8], kOutroTune, Bass::Drive, Arp::Eighths, Groove::Chorus, true, false},
    {kThemeHarmony[9], "A4/6 r/2", Bass::Held, Arp::None, Groove::Final, false, false},
};
static_assert(std::size(kSong) == std::size(kThemeHarmony), "one section for each harmony");

// The tracks share one random sequence, and each note draws from it once. Adding, removing or
// reordering notes therefore shifts the velocities of the notes generated after them, on other
// tracks too.
struct Arrangement {
    MidiTrack lead, bass, pad, keys, drums;
    XorShift feel{0x4b57u}; // small velocity differences, the same every run
    int touch(int velocity) { return velocity + feel.between(-4, 4); }
};

// Walks the tune once for the whole section, independently of the bars, so a note may be held
// across a bar line.
void playMelody(Arrangement& a, uint32_t start, const Section& s, size_t bars) {
    uint32_t at = start;
    for (std::string_view word : words(s.melody)) {
        const size_t slash = word.find('/');
        // The length is one digit, counted in eighths: "G5/3" lasts 3 * 96 = 288 ticks.
        const uint32_t length = uint32_t(word[slash + 1] - '0') * kEighth;
        if (word[0] != 'r') {
            // Notes on a beat are played louder, and notes of a quarter or longer gain a little
            // more: a quarter on the beat gets 104 before touch(), an eighth off the beat 90.
            const bool onBeat = (at - start) % kTicksPerQuarter == 0;
            const int velocity = (onBeat ? 100 : 90) + (length >= kTicksPerQuarter ? 4 : 0);
            a.lead.note(at, length - 10, kLead, pitch(word.substr(0, slash)), a.touch(velocity));
        }
        at += length;
    }
    // A tune that is too short or too long would drift against the chords, so a mismatch stops the
    // generator.
    if (at - start != bars * kBar)
        qFatal("assetgen: a melody does not fill its %zu bars", bars);
}

// Adds one bar of everything but the melody and the section's opening cymbal. `lastBar` marks the
// last bar of a section and lets its fill play; `lastOfSong` only shortens the held notes.
void playBar(Arrangement& a, uint32_t bar, const Chord& chord, const Section& s, bool lastBar,
             bool lastOfSong) {
    // Held notes of the song's very last bar stop an eighth early, so the loop starts clean.
    const uint32_t held = lastOfSong ? kBar - kEighth : kBar - 8;

    for (int note : voicing(chord, 55))
        a.pad.note(bar, held, kPad, note, a.touch(60));
    // The root from 43 upwards ends at 54 at most, so it lies below the three tones above, which
    // start at 55.
    a.pad.note(bar, held, kPad, rootFrom(chord, 43), a.touch(54));

    const int root = rootFrom(chord, 36); // C2 to B2
    switch (s.bass) {
    case Bass::None:
        break;
    case Bass::Held:
        a.bass.note(bar, held, kBass, root, a.touch(96));
        break;
    case Bass::Drive: {
        // Semitones above the root for each eighth: mostly the root, with two octave jumps and a
        // fifth on the last eighth leading into the next bar. Beats one and three are accented.
        static constexpr int steps[8] = {0, 0, 12, 0, 0, 12, 0, 7};
        for (uint32_t i = 0; i < 8; ++i)
            a.bass.note(bar + i * kEighth, kEighth - 16, kBass, root + steps[i],
                        a.touch(i % 4 == 0 ? 104 : 88));
        break;
    }
    case Bass::HalfTime:
        // The root sounds for half a bar, then the fifth and the octave for a beat each, every
        // note 12 ticks short so that they stay separate.
        a.bass.note(bar, 2 * kTicksPerQuarter - 12, kBass, root, a.touch(100));
        a.bass.note(bar + 2 * kTicksPerQuarter, kTicksPerQuarter - 12, kBass, root + 7,
                    a.touch(90));
        a.bass.note(bar + 3 * kTicksPerQuarter, kTicksPerQuarter - 12, kBass, root + 12,
                    a.touch(90));
        break;
    }

    std::vector<int> arp = voicing(chord, 57);
    // The lowest tone again an octave up gives four rising notes; A minor becomes 57, 60, 64, 69.
    // Both patterns below index exactly these four.
    arp.push_back(arp[0] + 12);
    if (s.arp == Arp::Eighths) {
        static constexpr int order[8] = {0, 1, 2, 3, 1, 2, 3, 2};
        for (uint32_t i = 0; i < 8; ++i)
            a.keys.note(bar + i * kEighth, kEighth - 8, kKeys, arp[size_t(order[i])],
                        a.touch(i % 2 ? 58 : 70));
    } else if (s.arp == Arp::Sixteenths) {
        // The four notes rise once per beat, an octave higher than in the eighths pattern, with
        // the first of each four accented.
        for (uint32_t i = 0; i < 16; ++i)
            a.keys.note(bar + i * kSixteenth, kSixteenth - 6, kKeys, arp[i % 4] + 12,
                        a.touch(i % 4 ? 46 : 60));
    }

    // Drums, one bar as sixteen steps per instrument.
    struct Line {
        Drum drum;
        // One character per sixteenth; an 'x' strikes and anything else is silent.
        std::string_view steps;
        int velocity;
    };
    std::vector<Line> lines;
    switch (s.groove) {
    case Groove::None:
        break;
    case Groove::Pulse:
        lines = {{kKick, "x.......x.......", 92}, {kClosedHat, "x.x.x.x.x.x.x.x.", 60}};
        break;
    case Groove::Verse:
        lines = {{kKick, "x.....x.x.......", 104},
                 {kSnare, "....x.......x...", 96},
                 {kClosedHat, "x.x.x.x.x.x.x.x.", 64}};
        break;
    case Groove::Chorus:
        lines = {{kKick, "x...x...x...x...", 108},
                 {kSnare, "....x.......x...", 96},
                 {kClap, "....x.......x...", 70},
                 {kClosedHat, "x...x...x...x...", 54},
                 {kOpenHat, "..x...x...x...x.", 66}};
        break;
    case Groove::HalfTime:
        lines = {{kKick, "x.........x.....", 100},
                 {kSnare, "........x.......", 100},
                 {kRide, "x.x.x.x.x.x.x.x.", 60}};
        break;
    case Groove::Final:
        lines = {{kKick, "x...............", 110}, {kCrash, "x...............", 100}};
        break;
    }
    // The fill takes steps 8 to 15, so the groove's patterns are cut to their first eight steps
    // and the two do not overlap.
    if (lastBar && s.fill)
        for (Line& line : lines)
            line.steps = line.steps.substr(0, 8);
    for (const Line& line : lines)
        for (uint32_t i = 0; i < line.steps.size(); ++i)
            if (line.steps[i] == 'x')
                a.drums.note(bar + i * kSixteenth, 40, kDrums, line.drum,
                             a.touch(line.velocity - (i % 4 ? 10 : 0)));
    if (lastBar && s.fill) {
        static constexpr Drum fill[8] = {kSnare,   kSnare,   kSnare,  kSnare,
                                         kHighTom, kHighTom, kMidTom, kLowTom};
        // Velocity climbs from 80 to 108 in steps of 4, a crescendo towards the next section.
        for (uint32_t i = 0; i < 8; ++i)
            a.drums.note(bar + (8 + i) * kSixteenth, 40, kDrums, fill[i], a.touch(80 + 4 * int(i)));
        // The cut above also removed any kick in this half, so one is struck where the fill
        // starts.
        a.drums.note(bar + 8 * kSixteenth, 40, kDrums, kKick, a.touch(100));
    }
}

// All settings sit at tick 0, and MidiTrack keeps settings of one tick in the order they were
// added, so the reset goes out before the values that follow it.
void setUp(MidiTrack& track, const QByteArray& name, int channel, int program, int volume, int pan,
           int reverb, int chorus) {
    track.name(name);
    track.controller(0, channel, 121, 0); // reset controllers: each loop starts alike
    // The percussion channel sends no program change; the `program` passed for it is ignored.
    if (channel != kDrums)
        track.program(0, channel, program);
    // Controllers 7, 10, 91 and 93 are volume, pan, reverb send and chorus send; a pan of 64 is
    // the centre.
    track.controller(0, channel, 7, volume);
    track.controller(0, channel, 10, pan);
    track.controller(0, channel, 91, reverb);
    track.controller(0, channel, 93, chorus);
}

} // namespace

// Sets up the five playing tracks, then lays the sections end to end, with `at` as the running
// start tick: first the section's melody, then its cymbal, then its bars one by one. That order
// also fixes which random value each note gets.
QByteArray kwarxTheme() {
    Arrangement a;
    setUp(a.lead, "Melodia", kLead, kSquareLead, 117, 64, 48, 20);
    setUp(a.bass, "Bas", kBass, kSynthBass, 127, 60, 10, 0);
    setUp(a.pad, "Tlo", kPad, kWarmPad, 102, 44, 80, 50);
    setUp(a.keys, "Arpeggio", kKeys, kElectricPiano, 99, 88, 56, 30);
    setUp(a.drums, "Perkusja", kDrums, 0, 110, 64, 36, 0);

    uint32_t at = 0;
    const size_t lastSection = std::size(kSong) - 1;
    for (size_t n = 0; n < std::size(kSong); ++n) {
        const Section& s = kSong[n];
        const std::vector<Chord> chords = progression(s.chords);
        playMelody(a, at, s, chords.size());
        if (s.crash)
            a.drums.note(at, 40, kDrums, kCrash, a.touch(96));
        for (size_t i = 0; i < chords.size(); ++i) {
            const bool lastBar = i + 1 == chords.size();
            playBar(a, at + uint32_t(i) * kBar, chords[i], s, lastBar, lastBar && n == lastSection);
        }
        at += uint32_t(chords.size()) * kBar;
    }

    MidiTrack conductor;
    conductor.name("Kwarx #1");
    conductor.text(0x02, "(C) 1998 Nordvek");
    // The denominator is given as a power of two, so 4 and 2 mean 4/4. The key below has no sharps
    // or flats and is minor: A minor.
    conductor.timeSignature(0, 4, 2);
    conductor.keySignature(0, 0, true);
    conductor.tempo(0, kBeatsPerMinute);
    // All tracks end at the same tick, just past the last bar, so the silence after the final
    // notes counts towards the length of the loop. The 56 bars make this 43008.
    for (MidiTrack* track : {&conductor, &a.lead, &a.bass, &a.pad, &a.keys, &a.drums})
        track->end(at);
    return midiFile(kTicksPerQuarter, {conductor, a.lead, a.bass, a.pad, a.keys, a.drums});
}
