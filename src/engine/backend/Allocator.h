#pragma once

namespace engine {

/// Left to itself, the allocator takes the first freed image as a sign to keep all later ones for reuse: from then on
/// a large block goes back to the system when it is freed. For the whole process, so its `main` calls it.
void returnLargeBlocksToSystem();

} // namespace engine
