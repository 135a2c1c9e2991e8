// A skeleton: its atlas text, a line "---", then its JSON. What is read is then posed by every animation.

#include "Fuzzing.h"
#include "engine/files/Json.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace torvane;
    // Without the separator the second half is empty, and the JSON reader is given empty text.
    const auto files = fuzzing::splitInTwo(fuzzing::asText(data, size));
    // The shared start of "fuzz.atlas" and "fuzz.json", so a refusal may name either half.
    fuzzing::expectClearRefusal("fuzz.", [&] {
        const SkeletonAtlas atlas = SkeletonAtlas::parse(files.first, "fuzz.atlas");
        // A region that the atlas takes lies on its page.
        for (const auto& [name, region] : atlas.regions) {
            const Size page = atlas.pages.at(region.page).size;
            // Written as a negated "all hold" so that a NaN, which fails each comparison, stops
            // the run as well.
            if (!(region.topLeft.x >= 0 && region.topLeft.y >= 0 &&
                  region.topLeft.x + region.size.width <= page.width &&
                  region.topLeft.y + region.size.height <= page.height))
                std::abort();
        }
        auto skeletonData =
            std::make_shared<const SkeletonData>(SkeletonData::parse(parseJson(files.second, "fuzz.json"), atlas));
        Skeleton skeleton(skeletonData);
        for (const auto& [name, animation] : skeletonData->animations) {
            // Poses at the first key, part of the way and a whole duration later. With a first key
            // at 0.2 and a duration of 2 the times are 0.2, 0.94 and 2.2, so the last can lie past
            // the end.
            for (const float share : {0.0f, 0.37f, 1.0f})
                for (const Timeline& timeline : animation.timelines)
                    if (!timeline.keys.empty())
                        skeleton.apply(timeline, timeline.keys.front().time + share * animation.duration, 0.5f);
            skeleton.rest(animation);
        }
        // The results are dropped: the calls are there to follow the indices in the data through
        // every bone and slot.
        for (std::size_t bone = 0; bone < skeletonData->bones.size(); ++bone)
            skeleton.getBone(bone).getWorldPosition();
        for (std::size_t slot = 0; slot < skeletonData->slots.size(); ++slot)
            skeleton.getAttachment(slot);
    });
    return 0;
}
