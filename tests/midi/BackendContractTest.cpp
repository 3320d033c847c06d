#include "midi/RecordingBackend.h"
#include "midi/backends/PortBackend.h"
#include "midi/backends/SynthBackend.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <memory>

namespace fretlore::test {
namespace {

// Every backend keeps the same promises to the output layer, whatever it plays through.
template <typename Backend> struct BackendMaker;

template <> struct BackendMaker<RecordingBackend> {
    static std::unique_ptr<RecordingBackend> Make(const TempFolder&) {
        return std::make_unique<RecordingBackend>(std::vector<std::string>{"One", "Two"});
    }
};

// The synthesizer writing its sound to a file instead of a sound card, so it opens anywhere.
template <> struct BackendMaker<SynthBackend> {
    static std::unique_ptr<SynthBackend> Make(const TempFolder& folder) {
        SynthOptions options;
        options.audioDrivers = {"file"};
        options.textSettings = {{"audio.file.name", folder.Str() + "synth.raw"}};
        return std::make_unique<SynthBackend>(options);
    }
};

// The port backend over a sequencer that is not there: a test never strikes notes on the
// computer's real ports, where a synthesizer or a program may be listening.
template <> struct BackendMaker<PortBackend> {
    static std::unique_ptr<PortBackend> Make(const TempFolder& folder) {
        return std::make_unique<PortBackend>(folder.Str() + "no-sequencer");
    }
};

template <typename Backend> class BackendContract : public ::testing::Test {
protected:
    TempFolder folder;
    std::unique_ptr<Backend> backend = BackendMaker<Backend>::Make(folder);
};

using Backends = ::testing::Types<RecordingBackend, SynthBackend, PortBackend>;
TYPED_TEST_SUITE(BackendContract, Backends);

TYPED_TEST(BackendContract, ClosedDeviceIgnoresMessagesAndClosesQuietly) {
    MidiBackend& backend = *this->backend;
    EXPECT_FALSE(backend.IsOpen());
    backend.Send(0x7F3C90); // a note-on with nothing open is lost
    EXPECT_TRUE(backend.Close());
    EXPECT_FALSE(backend.IsOpen());
}

TYPED_TEST(BackendContract, DeviceBeyondTheListDoesNotOpen) {
    MidiBackend& backend = *this->backend;
    const std::size_t count = backend.DeviceNames().size();
    EXPECT_FALSE(backend.Open(count));
    EXPECT_FALSE(backend.IsOpen());
    EXPECT_EQ(backend.DeviceNames().size(), count);
}

TYPED_TEST(BackendContract, OpensPlaysAndClosesEachDevice) {
    MidiBackend& backend = *this->backend;
    const std::vector<std::string> names = backend.DeviceNames();
    if (names.empty()) {
        GTEST_SKIP() << "this backend offers no device to a test";
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_FALSE(names[i].empty());
        ASSERT_TRUE(backend.Open(i)) << names[i];
        EXPECT_TRUE(backend.IsOpen());
        backend.Send(0x19C0);   // program change: one data byte
        backend.Send(0x7F3C90); // note-on
        backend.Send(0x0078B0); // all sound off
        EXPECT_TRUE(backend.Open(i)) << "opening again replaces the open device";
        EXPECT_TRUE(backend.Close());
        EXPECT_FALSE(backend.IsOpen());
    }
}

TEST(PortBackendWithoutSequencer, OffersNoPortsAndPrintsNothing) {
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    PortBackend ports("/nonexistent/snd/seq");
    const std::vector<std::string> names = ports.DeviceNames();
    const bool opened = ports.Open(0);
    ports.Send(0x7F3C90);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(names.empty());
    EXPECT_FALSE(opened);
    EXPECT_FALSE(ports.HasSequencer());
}

} // namespace
} // namespace fretlore::test
