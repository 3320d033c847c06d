/*
 * Opens one sequencer port at a time by joining the program's own port to it. It remembers whether
 * the join was made here, so that closing undoes only that join.
 */
#include "midi/backends/PortBackend.h"

#include <utility>

namespace fretlore {

PortBackend::PortBackend(std::string sequencerDevice) : client_(sequencerDevice) {}

PortBackend::~PortBackend() {
    static_cast<void>(Close());
}

std::vector<std::string> PortBackend::DeviceNames() {
    std::vector<std::string> names;
    for (SequencerClient::Destination& destination : client_.Destinations()) {
        names.push_back(std::move(destination.name));
    }
    return names;
}

bool PortBackend::Open(std::size_t index) {
    // Only one device is open at a time.
    static_cast<void>(Close());
    // Listed again, so the index counts in the same order DeviceNames gives at this moment.
    const std::vector<SequencerClient::Destination> destinations = client_.Destinations();
    if (index >= destinations.size()) {
        return false;
    }
    const SequencerClient::Join join = client_.Connect(destinations[index]);
    if (join == SequencerClient::Join::kRefused) {
        return false;
    }
    // Joined already, the device hears the notes all the same.
    open_ = destinations[index];
    joinedHere_ = join == SequencerClient::Join::kMade;
    return true;
}

bool PortBackend::Close() {
    if (!open_) {
        return true;
    }
    // Whatever is still queued for the device is taken back with it.
    client_.CancelScheduled();
    // Copied before the reset, for the disconnect below.
    const SequencerClient::Destination closing = *open_;
    open_.reset();
    return !joinedHere_ || client_.Disconnect(closing);
}

} // namespace fretlore
