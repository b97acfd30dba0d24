// A loaded sound: its name and length; the samples themselves live in the backend that loaded it.
#pragma once

#include <memory>
#include <string>

namespace engine::audio
{

class AudioClip
{
public:
    virtual ~AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return m_name; }
    // Seconds at pitch 1.
    double Duration() const { return m_duration; }
    int Frequency() const { return m_frequency; }
    int Channels() const { return m_channels; }

protected:
    AudioClip(std::string name, double duration, int frequency, int channels)
        : m_name(std::move(name)), m_duration(duration), m_frequency(frequency), m_channels(channels)
    {
    }

private:
    std::string m_name;
    double m_duration;
    int m_frequency;
    int m_channels;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace engine::audio
