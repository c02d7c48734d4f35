#pragma once

namespace engine
{

/// Base of the interfaces behind which a publisher puts the outside services. No call answers at once: answers come
/// from Update, on the main thread.
class Service
{
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    /// Once a frame, also while the game is suspended.
    virtual void Update(float realSeconds) = 0;
};

} // namespace engine
