/*
 * Turns recipes into WAV or MP3 bytes, either by mixing notes from sine partials and filtered
 * noise or by having espeak-ng speak a text. Both ways produce mono samples as doubles at one
 * shared rate, which are then scaled to 16 bits and encoded according to the ending of the
 * resource's name. For notes, tracks and their layers add into one buffer, then comes the echo,
 * and a loop is wrapped last so that the echo's tail is folded in too. Speech passes through state
 * shared by the whole process and is guarded by a mutex.
 */
#include <espeak-ng/speak_lib.h>
#include <lame/lame.h>

#include <cmath>
#include <cstring>
#include <mutex>
#include <sstream>

#include "canvas.h"
#include "recipes.h"

namespace quorvel::artgen {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kWordsPerMinute = 170;

// The ratio multiplies the note's frequency, and the damping multiplies its rate of decay, so a
// higher damping fades sooner.
struct Partial {
  double ratio, level, damping;
};

// A sound of decaying partials, with a share of noise filtered at the note's pitch.
struct Voice {
  std::vector<Partial> partials;
  // The noise is a gain and the attack a time in seconds.
  double noise, attack;
};

const std::map<std::string, Voice> kVoices{
    {"pluck",
     {{{1, 1, 1}, {2, 0.5, 1.5}, {3, 0.3, 2.2}, {4.01, 0.14, 3}, {5.02, 0.08, 4.5}, {7.03, 0.03, 8}}, 0, 0.003}},
    {"bell", {{{1, 1, 1}, {2.76, 0.3, 2}, {5.4, 0.1, 4}}, 0, 0.002}},
    {"wood", {{{1, 1, 1}, {2.57, 0.45, 2}, {4.2, 0.2, 4}}, 0.5, 0.001}},
    {"drum", {{{1, 1, 1}, {1.59, 0.4, 2}, {2.14, 0.2, 3}}, 1, 0.002}},
    {"flute", {{{1, 1, 1}, {2, 0.18, 1}, {3, 0.06, 1}}, 0.05, 0.12}},
    {"noise", {{}, 2.5, 0.002}},
    {"wind", {{}, 2.5, 0.1}},
};

using Samples = std::vector<double>;

double frequencyOf(const std::string& note) {
  // A letter's position in this string is its distance from C in semitones: D is at 2, E at 4, F
  // at 5. The length is checked first because note[0] and note[1] are read.
  const size_t letter = note.size() < 2 ? std::string::npos : std::string_view("C D EF G A B").find(note[0]);
  if (letter == std::string::npos || !std::isdigit(note.back())) throw RecipeError("bad note " + note);
  const int semitone = static_cast<int>(letter) + (note[1] == '#') + 12 * (note.back() - '0');
  // A4 is 9 + 12 * 4 = 57 and gives 440 Hz; C5 is 60 and gives about 523 Hz.
  return 440 * std::exp2((semitone - 57) / 12.0);
}

// A note is a pitch ("C5") or a slide ("C5>G5"). It has died away after `decay` seconds.
void addNote(Samples& samples, const Value& track, const std::string& note, double start) {
  const Voice& voice = lookUp(kVoices, track["voice"].text("pluck"), "voice");
  // Without a '>' find returns npos: the first substr takes the whole note, and npos + 1 wraps to
  // 0, so the second does too and the pitch stays level.
  const double from = frequencyOf(note.substr(0, note.find('>'))), to = frequencyOf(note.substr(note.find('>') + 1));
  const double decay = track["decay"].number(0.4), level = track["level"].number(1);
  const auto first = static_cast<size_t>(start * kSampleRate), count = static_cast<size_t>(decay * kSampleRate);
  // The buffer only ever grows here, so notes already mixed in are kept and new room starts
  // silent.
  samples.resize(std::max(samples.size(), first + count));
  Dice dice(static_cast<double>(first));
  double phase = 0, hiss = 0;
  for (size_t i = 0; i < count; ++i) {
    const double progress = 1.0 * i / count;
    // A slide reaches its second pitch halfway through the note and then holds it. The phase is
    // summed step by step, so a changing frequency causes no jumps in the wave.
    const double step = 2 * kPi * std::lerp(from, to, std::min(1.0, progress * 2)) / kSampleRate;
    phase += step;
    // A one-pole low-pass filter whose cutoff follows the pitch, so low notes have duller noise.
    // Capping the factor at 1 keeps it from overshooting.
    hiss += std::min(1.0, step) * (dice.between(-1, 1) - hiss);
    double sample = voice.noise * hiss * std::exp(-5 * progress);
    for (const Partial& partial : voice.partials) {
      // Decay follows progress, not seconds, so a longer note fades in proportion. An undamped
      // partial is down to about 1 per cent at the end.
      sample += partial.level * std::sin(phase * partial.ratio) * std::exp(-4.5 * progress * partial.damping);
    }
    // The gain rises linearly over the attack and falls to zero over the last eighth, which avoids
    // clicks at either end.
    samples[first + i] += sample * level * std::min({1.0, i / (voice.attack * kSampleRate), (1 - progress) * 8});
  }
}

// Returns the time at which the last step of the track and its layers ends.
double addTrack(Samples& samples, const Value& track) {
  double time = track["delay"].number();
  std::istringstream steps(track["notes"].text());
  for (std::string step; steps >> step;) {
    if (step == "|") continue;
    // A "." plays nothing but still takes up a step, while a "|" takes no time. The notes of a
    // chord such as "C5+E5" start together.
    std::istringstream chord(step == "." ? "" : step);
    for (std::string note; std::getline(chord, note, '+');) addNote(samples, track, note, time);
    time += track["step"].number(0.1);
  }
  // Layers start from time zero plus their own delay, not after this track, and read the voice,
  // step and level from their own recipe.
  for (const Value& layer : track["layers"].list()) time = std::max(time, addTrack(samples, layer));
  return time;
}

void addEcho(Samples& samples, double level) {
  // Echoes are taken from a copy, so that no echo is echoed again.
  const Samples dry = samples;
  // The added half second is longer than the last delay of 0.443 s, which keeps the writes below
  // within the buffer.
  samples.resize(dry.size() + kSampleRate / 2);
  for (const double delay : {0.083, 0.191, 0.307, 0.443}) {
    for (size_t i = 0; i < dry.size(); ++i) samples[i + static_cast<size_t>(delay * kSampleRate)] += dry[i] * level;
    level *= 0.65;
  }
}

// What rings past the end of a loop is heard at its start.
void wrapAround(Samples& samples, size_t length) {
  // The remainder folds a tail longer than the loop several times: with a length of 100, sample
  // 230 lands on 30.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

std::vector<short> quantised(const Samples& samples, double volume) {
  // Starts above zero so that silence does not divide by zero. Since the loudest sample is scaled
  // to the volume, a track's level matters only relative to its layers.
  double peak = 1e-9;
  for (const double sample : samples) peak = std::max(peak, std::abs(sample));
  std::vector<short> pcm;
  for (const double sample : samples) pcm.push_back(static_cast<short>(sample / peak * std::min(volume, 1.0) * 32767));
  return pcm;
}

std::string encodeWav(const std::vector<short>& pcm) {
  // Writes the low four bytes of a value, lowest first, as WAV requires.
  const auto word = [](size_t value) {
    return std::string{static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                       static_cast<char>(value >> 24)};
  };
  // Each packs two 16-bit header fields into one word, the first in the low half: PCM format and
  // one channel, then two bytes a frame and 16 bits a sample.
  constexpr size_t kMonoPcm = 1 | 1 << 16, kTwoBytesSixteenBits = 2 | 16 << 16;
  const std::string data(reinterpret_cast<const char*>(pcm.data()), pcm.size() * sizeof(short));
  // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36.
  return "RIFF" + word(36 + data.size()) + "WAVEfmt " + word(16) + word(kMonoPcm) + word(kSampleRate) +
         word(2 * kSampleRate) + word(kTwoBytesSixteenBits) + "data" + word(data.size()) + data;
}

std::string encodeMp3(const std::vector<short>& pcm) {
  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), &lame_close);
  lame_set_num_channels(lame.get(), 1);
  lame_set_in_samplerate(lame.get(), kSampleRate);
  lame_set_brate(lame.get(), 96);
  lame_set_quality(lame.get(), 7);
  // LAME would otherwise emit a placeholder frame first, to be filled in after encoding.
  lame_set_bWriteVbrTag(lame.get(), 0);
  if (lame_init_params(lame.get()) < 0) throw RecipeError("the MP3 encoder does not start");
  // Allows for LAME's worst case in encoding and for the frames that the flush adds.
  const int count = static_cast<int>(pcm.size()), room = count * 5 / 4 + 14400;
  std::vector<unsigned char> bytes(room);
  int size = lame_encode_buffer(lame.get(), pcm.data(), pcm.data(), count, bytes.data(), room);
  if (size < 0) throw RecipeError("the MP3 encoder failed");
  size += lame_encode_flush(lame.get(), bytes.data() + size, room - size);
  return {bytes.begin(), bytes.begin() + size};
}

// The synthesiser has one state for the process: one sentence at a time.
std::mutex speaking;
// Points at the caller's buffer only while spoken holds the mutex; the callback reaches its buffer
// through this.
std::vector<short>* heard = nullptr;

int hear(short* wave, int count, espeak_EVENT* /*events*/) {
  if (wave && count > 0) heard->insert(heard->end(), wave, wave + count);
  return 0;
}

int startSpeaking() {
  // Runs once, on first use. If it throws, the static stays uninitialised and the next call tries
  // again.
  static const int rate = [] {
    const int started = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (started <= 0) throw RecipeError("the speech synthesiser does not start");
    espeak_SetSynthCallback(hear);
    return started;
  }();
  return rate;
}

// Mandarin, in a man's voice or a woman's.
const char* voiceOf(const std::string& speaker) {
  if (speaker == "man") return "cmn";
  if (speaker == "woman") return "cmn+f3";
  throw RecipeError("a speaker is a \"man\" or a \"woman\"");
}

// The synthesiser's samples, at its own rate, brought to ours.
Samples spoken(const std::string& text, const std::string& speaker, int wordsPerMinute) {
  std::vector<short> wave;
  int rate = 0;
  {
    const std::scoped_lock lock(speaking);
    rate = startSpeaking();
    if (espeak_SetVoiceByName(voiceOf(speaker)) != EE_OK) throw RecipeError("no Mandarin voice to speak with");
    espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
    heard = &wave;
    const espeak_ERROR status =
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    // Waits until the samples are delivered before the pointer is cleared. The status is checked
    // after that, so a failure leaves no pointer to a dead buffer.
    espeak_Synchronize();
    heard = nullptr;
    if (status != EE_OK) throw RecipeError("the speech synthesiser failed");
  }
  Samples samples;
  const double step = static_cast<double>(rate) / kSampleRate;
  // Interpolates linearly between neighbours. From 22050 Hz the step is 0.5, so every second
  // output is the mean of two samples. The bound keeps index + 1 valid and yields nothing for an
  // empty wave.
  for (double at = 0; at + 1 < static_cast<double>(wave.size()); at += step) {
    const auto index = static_cast<size_t>(at);
    const double part = at - static_cast<double>(index);
    samples.push_back(wave[index] * (1 - part) + wave[index + 1] * part);
  }
  return samples;
}

}  // namespace

std::string speakWords(const Resource& resource) {
  const Value& recipe = resource.recipe;
  const std::string text = recipe["text"].text();
  if (text.empty()) throw RecipeError("speech needs a text");
  const Samples samples =
      spoken(text, recipe["speaker"].text(), static_cast<int>(recipe["speed"].number(kWordsPerMinute)));
  if (samples.empty()) throw RecipeError("the speech synthesiser said nothing");
  const std::vector<short> pcm = quantised(samples, recipe["volume"].number(0.8));
  return resource.name.ends_with(".wav") ? encodeWav(pcm) : encodeMp3(pcm);
}

std::string synthesiseSound(const Resource& resource) {
  const Value& recipe = resource.recipe;
  Samples samples;
  const double duration = addTrack(samples, recipe);
  if (samples.empty()) throw RecipeError("a sound needs notes");
  if (recipe["echo"].exists()) addEcho(samples, recipe["echo"].number());
  // The loop lasts as long as its steps, not as long as its last note rings.
  if (recipe["loop"].flag()) wrapAround(samples, static_cast<size_t>(duration * kSampleRate));
  const std::vector<short> pcm = quantised(samples, recipe["volume"].number(0.5));
  return resource.name.ends_with(".wav") ? encodeWav(pcm) : encodeMp3(pcm);
}

}  // namespace quorvel::artgen
