/*
 * Holds one generator, seeded on first use from the game's random source.
 */
#include "modules/utility/collection_extensions.h"

RandomSource& VantorModule::Utility::CollectionExtension::RandomCache() {
    static RandomSource randomCache(Random::Source().Bits());
    return randomCache;
}
