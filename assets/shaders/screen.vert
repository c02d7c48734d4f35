// One triangle over the whole screen, as far away as can be.

layout(location = 0) in vec2 corner;

// From -1 to 1 across the screen.
out vec2 point;

void main()
{
    point = corner;
    gl_Position = vec4(corner, 1.0, 1.0);
}
