#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/core/Service.h"

namespace engine {

class DrawList;
class Input;
class Node;

struct EngineOptions {
    std::string contentFolder;
    /// Made if need be. With none, saved values live in memory only.
    std::string saveFolder;
    /// Called once the content can be found. With none, the game is silent.
    std::function<std::unique_ptr<Audio>()> makeAudio;
};

/// Owns one of every service, and the application. There is one engine at a time; another may follow it.
class Engine : public Service<Engine> {
public:
    /// Throws std::runtime_error, with a line for the player, when the save folder cannot be written or another
    /// process is using it, or when the content does not match the list of its files that the bake wrote (see Files).
    explicit Engine(const EngineOptions& options);
    /// Ends the scenes, then the application, then the services.
    ~Engine();

    /// The end of the process, which is to follow at once, without the engine being destroyed: the decode pool
    /// begins nothing more, the running scene is left, the application runs its shut-down, and the store is closed.
    /// Nothing is let go of, for the system frees a process's memory and the display server its window. On any
    /// thread, while the main thread runs none of the game's code and will run no more of it.
    void finish();

    /// Takes the application over and calls its launch hook.
    bool launch(std::unique_ptr<Application> application);
    /// Cancels the touches in progress and tells the application. Asking twice changes nothing.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return m_inBackground; }

    /// One fixed step of the scene and of the overlay.
    void step();
    /// Fills the list with the running scene and the overlay.
    void draw(DrawList& list) const;
    /// Where the player's input goes; null while it is held, under an overlay or in the background.
    Input* input() const;

    /// Shows a node of the host's own above every scene and holds all input; null takes it away again. Being in no
    /// scene it runs no actions, but its `update` is called every step, and may take it away.
    void setOverlay(Node* overlay);
    Node* overlay() const;
    /// Shows a node of the host's own above everything, the overlay too, and takes no input: a word to the player
    /// that every screen carries. Its `update` is called every step.
    void setNotice(Node* notice);
    Node* notice() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
    bool m_inBackground = false;
};

} // namespace engine
