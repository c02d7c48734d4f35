// Instances of one model. The table has four texels for each joint of each instance: three rows of its matrix, and the
// tint.

uniform highp sampler2D jointTable;
uniform int firstJoint;
uniform int jointsPerInstance;

const int JointsPerRow = 64;

void main()
{
    int joint = firstJoint + gl_InstanceID * jointsPerInstance + int(normalAndJoint.w);
    ivec2 texel = ivec2(joint % JointsPerRow * 4, joint / JointsPerRow);
    mat3x4 rows = mat3x4(texelFetch(jointTable, texel, 0), texelFetch(jointTable, texel + ivec2(1, 0), 0),
                         texelFetch(jointTable, texel + ivec2(2, 0), 0));
    vec3 tint = texelFetch(jointTable, texel + ivec2(3, 0), 0).rgb;
    float footShade = jointsPerInstance > 1 ? FigureFootShade : PropFootShade;
    Shade(vec4(position, 1.0) * rows, vec4(normalAndJoint.xyz, 0.0) * rows, tint, footShade);
}
