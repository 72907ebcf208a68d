/*
 * Takes the horizon options from the reader one argument at a time, and leaves to
 * horizonOptionsFailure what can be judged only after the last, since the two options may come in
 * either order.
 */
#include "companion/horizon_options.h"

namespace companion {
namespace {

constexpr ValuedOption kHorizonFileOption{"--horizon", {}};
constexpr ValuedOption kHorizonOriginValued{kHorizonOriginOption, {}};

}  // namespace

HorizonOptionTaken takeHorizonOption(ArgumentReader& reader, std::vector<std::string>& files,
                                     std::optional<HorizonOrigin>& origin) {
    using enum OptionValue;
    if (const OptionValue file = reader.valueOf(kHorizonFileOption); file != notThisOption) {
        if (file == missing) return {true, "--horizon needs the horizon profile's file name"};
        files.emplace_back(reader.value());
        return {true, {}};
    }
    if (const OptionValue word = reader.valueOf(kHorizonOriginValued); word != notThisOption) {
        // When the word is missing, reader.value() may still be an earlier option's value, so
        // readHorizonOrigin is told of it separately. The argument counts as taken even when it
        // fails, so its own error is the one to tell.
        return {true, readHorizonOrigin(word == missing, reader.value(), origin)};
    }
    return {};
}

std::string horizonOptionsFailure(const std::vector<std::string>& files, const std::optional<HorizonOrigin>& origin) {
    if (origin && files.empty()) {
        return "--horizon-origin says how a horizon profile's azimuths count: give it with --horizon";
    }
    for (const std::string& name : files) {
        if (name.empty()) return "an empty horizon profile name";
    }
    return {};
}

}  // namespace companion
