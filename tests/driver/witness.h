#pragma once

#include <filesystem>
#include <fstream>

namespace drive {

class Session;

// Notes the player's progress after every frame, in a file that outlives a kill.
class Witness {
public:
    explicit Witness(const std::filesystem::path& file) : notes(file) {}

    void NoteFrame();

    // Starts the game, and fails if it has lost anything that the notes had for a second before they ended.
    static void ExpectKept(Session& session, const std::filesystem::path& file);

private:
    std::ofstream notes;
    int frame = 0;
};

}  // namespace drive
