#pragma once
// How a navigation mesh is voxelised and simplified. Lengths are world
// units; the defaults suit a board of unit squares walked by small tokens.

namespace Engine {

struct NavMeshBuildSettings {
  // Voxel size across the floor and in height: finer cells follow edges
  // more closely and cost memory and time with the square of the size.
  float cellSize = 0.1f;
  float cellHeight = 0.05f;
  // The agent: the mesh keeps agentRadius away from walls and edges, needs
  // agentHeight of clear space above, steps up ledges of at most
  // agentMaxClimb and walks slopes up to agentMaxSlope degrees. Obstacle
  // tops lower than the climb count as walkable floor.
  float agentRadius = 0.1f;
  float agentHeight = 1.0f;
  float agentMaxClimb = 0.1f;
  float agentMaxSlope = 45.0f;
  // Regions with fewer than regionMinSize^2 cells are dropped (stray
  // islands); regions under regionMergeSize^2 cells merge into neighbours.
  int regionMinSize = 2;
  int regionMergeSize = 20;
  // Longest polygon edge along a border (0: no limit) and how far the
  // simplified border may stray from the voxel outline, in cells.
  float edgeMaxLength = 12.0f;
  float edgeMaxError = 1.3f;
  // Height detail: sample spacing and the largest height error, in cells
  // (a spacing below 0.9 turns sampling off).
  float detailSampleDistance = 6.0f;
  float detailSampleMaxError = 1.0f;
  // Largest voxel grid accepted along either axis; a bigger board needs a
  // larger cellSize.
  int maxGridCells = 4096;
};

}  // namespace Engine
