#pragma once

#include "platform/Platform.h"
#include "play/ClassicRoom.h"

namespace pinvale {

class BallLouncher;

/// Sets up the classic mode's rooms, and pulls the ball for its automatic solver.
class LevelMenager : public Component {
public:
    Ref<BallLouncher> louncher;
    Ref<Text> codeText;

    /// Bottom, right, top and left, and the piece beyond the exit. Each is 2 long at scale 1.
    std::array<Ref<Object>, 5> Walls;
    Ref<Object> RedWall;
    Ref<Object> greenWall;    ///< A trigger beyond the exit, turned by a quarter.
    float WallsWidth = 0.1f;  ///< Half the thickness.
    float LaserSpeed = 0.12f; ///< The closed exit's change of scale in one frame of opening.

    float AITime = 1.5f;   ///< Seconds from the solver's start to its shot.
    float AI_Delay = 1;    ///< It pulls during the last so many of them.
    float AISpeed = 0.02f; ///< The pull of one frame.
    Rect pullBox{{-1.68f, -3.68f}, {1.68f, 3.68f}};

    const ClassicRoom& room() const { return made_.room; }

    void RandomizeLevel(int requestedBounces);
    void takeRoom(const ClassicRoom& typed, std::string typedCode);
    /// Lays the walls around the room's exit, and closes that.
    void SetWalls();
    /// One frame of opening the exit. False once it is gone.
    bool retractExit();
    /// Copies the room's code.
    void revealCode();

    void startSolver();
    void stopSolver() { AIStatus = Solver::Done; }

    void onFrame() override;

private:
    enum class Solver { Waiting, Pulling, Done };

    void SetBoundries(std::string code);
    void pull();

    GeneratedRoom made_{};
    Solver AIStatus = Solver::Done;
    float AITimer = 0;
};

} // namespace pinvale
